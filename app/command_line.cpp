// Reading the command line with QCommandLineParser.
#include "app/command_line.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>

#include "game/game_control.h"
#include "presentation/translations.h"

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

// The game's texts of the command line, in the player's language once an
// application object with the translations stands.
QString Text(const char* english)
{
    return QCoreApplication::translate("TCommandLine", english);
}

// Whether the answer is printed, or only found: the usual start prints nothing
// and needs no application object, which the translations need.
enum class TOutput { Found, Printed };

struct TOptions {
    QCommandLineOption Help;
    QCommandLineOption Version;
    QCommandLineOption Deal;
};

TOptions AddOptions(QCommandLineParser& parser)
{
    // Qt's options are words after one dash (-style), as in every Qt program.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Text(QT_TRANSLATE_NOOP(
        "TCommandLine", "A tile-matching solitaire that teaches the 46 hiragana.")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption deal(
        QStringLiteral("deal"),
        Text(QT_TRANSLATE_NOOP("TCommandLine", "Start with deal number <%1> (1 to %2)."))
            .arg(Text(QT_TRANSLATE_NOOP("TCommandLine", "number")))
            .arg(MaxDealNumber),
        Text(QT_TRANSLATE_NOOP("TCommandLine", "number")));
    parser.addOption(deal);
    AddQtOptions(parser);
    return TOptions{help, version, deal};
}

// Qt lists its own options only in the help it prints itself, through an
// application object of the kind that reads them, and then ends the program.
// The off-screen platform needs no display; the first argument names the
// program in the usage line. What that object would say on the way (no
// runtime folder, ...) is no concern of the help.
[[noreturn]] void PrintHelpWithQtOptions()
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
    const TTranslations translations;
    QCommandLineParser parser;
    AddOptions(parser);
    parser.process(helpOnly);
    std::exit(0);
}

std::optional<TCommandLine> UsageError(const QCommandLineParser& parser, const QString& message,
                                       TOutput output)
{
    if (output == TOutput::Found) {
        return std::nullopt;
    }
    Print(stderr, QLatin1String(ProgramName) + QStringLiteral(": ") + message + QLatin1Char('\n') +
                      HelpText(parser));
    return TCommandLine{std::nullopt, UsageExitCode};
}

std::optional<TCommandLine> ReadDeal(const QCommandLineParser& parser,
                                     const QCommandLineOption& deal, TOutput output)
{
    TCommandLine result;
    if (!parser.isSet(deal)) {
        return result;
    }
    bool ok = false;
    const qulonglong number = parser.value(deal).toULongLong(&ok);
    if (!ok || number < 1 || number > MaxDealNumber) {
        return UsageError(
            parser,
            Text(QT_TRANSLATE_NOOP("TCommandLine",
                                   "The deal number must be a whole number from 1 to %1."))
                .arg(MaxDealNumber),
            output);
    }
    result.Deal = static_cast<std::uint32_t>(number);
    return result;
}

// The answer to the arguments; nothing when it is to be printed and the
// output is only found.
std::optional<TCommandLine> Read(const QStringList& arguments, TOutput output)
{
    QCommandLineParser parser;
    const TOptions options = AddOptions(parser);
    if (!parser.parse(arguments)) {
        return UsageError(parser, parser.errorText(), output);
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        PrintHelpWithQtOptions();
    }
    if (parser.isSet(options.Help)) {
        if (output == TOutput::Found) {
            return std::nullopt;
        }
        Print(stdout, HelpText(parser));
        return TCommandLine{std::nullopt, 0};
    }
    if (parser.isSet(options.Version)) {
        Print(stdout, QLatin1String(ProgramName) + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return TCommandLine{std::nullopt, 0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(parser,
                          Text(QT_TRANSLATE_NOOP("TCommandLine", "Unexpected argument '%1'."))
                              .arg(parser.positionalArguments().constFirst()),
                          output);
    }
    return ReadDeal(parser, options.Deal, output);
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    if (const std::optional<TCommandLine> found = Read(arguments, TOutput::Found)) {
        return *found;
    }
    // Help or an error is printed in the player's language: the translations
    // need an application object, one with no platform and only for this.
    std::array<QByteArray, 1> words{ProgramName};
    std::array<char*, 2> argv{words[0].data(), nullptr};
    int argc = 1;
    const QCoreApplication printing(argc, argv.data());
    const TTranslations translations;
    return *Read(arguments, TOutput::Printed);
}
