// Reading the command line with QCommandLineParser.
#include "app/command_line.h"

#include <array>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>

#include "game/game_control.h"

namespace {

constexpr int UsageExitCode = 2;
constexpr auto ProgramName = "velumi";

// Qt's own options, which QApplication reads and takes out of the arguments
// itself (QGuiApplication, QApplication and the X11 platform). The game only
// lets them pass, hidden from --help; --help-all shows Qt's own description.
struct TQtOption {
    const char* Name;
    const char* Value;
};
constexpr std::array<TQtOption, 22> QtOptions{{
    {"platform", "platformName[:options]"},
    {"platformpluginpath", "path"},
    {"platformtheme", "theme"},
    {"plugin", "plugin"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "icon"},
    {"qwindowtitle", "title"},
    {"reverse", nullptr},
    {"session", "session"},
    {"style", "style"},
    {"stylesheet", "stylesheet"},
    {"widgetcount", nullptr},
    {"testability", nullptr},
    {"qmljsdebugger", "options"},
    {"display", "display"},
    {"name", "name"},
    {"visual", "id"},
    {"nograb", nullptr},
    {"dograb", nullptr},
    {"geometry", "geometry"},
    {"icon", "icon"},
    {"title", "title"},
}};

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Before the application object exists Qt names the program "<executable_name>"
// in the usage line.
QString HelpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QLatin1String(ProgramName));
    return text;
}

TCommandLine UsageError(const QCommandLineParser& parser, const QString& message)
{
    Print(stderr, QLatin1String(ProgramName) + QStringLiteral(": ") + message + QLatin1Char('\n') +
                      HelpText(parser));
    return TCommandLine{std::nullopt, UsageExitCode};
}

void AddQtOptions(QCommandLineParser& parser)
{
    for (const TQtOption& qtOption : QtOptions) {
        QCommandLineOption option(QLatin1String(qtOption.Name));
        if (qtOption.Value != nullptr) {
            option.setValueName(QLatin1String(qtOption.Value));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

// Qt lists its own options only in the help it prints itself, through an
// application object of the kind that reads them, and then ends the program.
// The off-screen platform needs no display; the first argument names the
// program in the usage line. What that object would say on the way (no
// runtime folder, ...) is no concern of the help.
[[noreturn]] void PrintHelpWithQtOptions(QCommandLineParser& parser)
{
    qInstallMessageHandler(Silent);
    std::array<QByteArray, 4> words{ProgramName, "--help-all", "-platform", "offscreen"};
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int argc = int(words.size());
    const QApplication helpOnly(argc, argv.data());
    parser.process(helpOnly);
    std::exit(0);
}

TCommandLine ReadDeal(const QCommandLineParser& parser, const QCommandLineOption& deal)
{
    TCommandLine result;
    if (!parser.isSet(deal)) {
        return result;
    }
    bool ok = false;
    const qulonglong number = parser.value(deal).toULongLong(&ok);
    if (!ok || number < 1 || number > MaxDealNumber) {
        return UsageError(parser, QStringLiteral("The deal number must be a whole number "
                                                 "from 1 to %1.")
                                      .arg(MaxDealNumber));
    }
    result.Deal = static_cast<std::uint32_t>(number);
    return result;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after one dash (-style), as in every Qt program.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("A tile-matching solitaire that teaches the 46 hiragana."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption deal(
        QStringLiteral("deal"),
        QStringLiteral("Start with deal number <number> (1 to %1).").arg(MaxDealNumber),
        QStringLiteral("number"));
    parser.addOption(deal);
    AddQtOptions(parser);
    if (!parser.parse(arguments)) {
        return UsageError(parser, parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        PrintHelpWithQtOptions(parser);
    }
    if (parser.isSet(help)) {
        Print(stdout, HelpText(parser));
        return TCommandLine{std::nullopt, 0};
    }
    if (parser.isSet(version)) {
        Print(stdout, QLatin1String(ProgramName) + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return TCommandLine{std::nullopt, 0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(parser, QStringLiteral("Unexpected argument '%1'.")
                                      .arg(parser.positionalArguments().constFirst()));
    }
    return ReadDeal(parser, deal);
}
