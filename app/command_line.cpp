// Reading the command line with QCommandLineParser.
#include "app/command_line.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "game/game_control.h"

namespace {

constexpr int UsageExitCode = 2;

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

TCommandLine UsageError(const QCommandLineParser& parser, const QString& message)
{
    Print(stderr, QCoreApplication::applicationName().toLower() + QStringLiteral(": ") + message +
                      QLatin1Char('\n') + parser.helpText());
    return TCommandLine{std::nullopt, UsageExitCode};
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A tile-matching solitaire that teaches the 46 hiragana."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption deal(
        QStringLiteral("deal"),
        QStringLiteral("Start with deal number <number> (1 to %1).").arg(MaxDealNumber),
        QStringLiteral("number"));
    parser.addOption(deal);
    if (!parser.parse(arguments)) {
        return UsageError(parser, parser.errorText());
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return TCommandLine{std::nullopt, 0};
    }
    if (parser.isSet(version)) {
        Print(stdout, QCoreApplication::applicationName().toLower() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return TCommandLine{std::nullopt, 0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(parser, QStringLiteral("Unexpected argument '%1'.")
                                      .arg(parser.positionalArguments().constFirst()));
    }
    TCommandLine result;
    if (parser.isSet(deal)) {
        bool ok = false;
        const qulonglong number = parser.value(deal).toULongLong(&ok);
        if (!ok || number < 1 || number > MaxDealNumber) {
            return UsageError(parser, QStringLiteral("The deal number must be a whole number "
                                                     "from 1 to %1.")
                                          .arg(MaxDealNumber));
        }
        result.Deal = static_cast<std::uint32_t>(number);
    }
    return result;
}
