// Velumi's entry point: reads the command line, loads the pictures, creates
// the windows and runs the event loop until the main window closes.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/velumi_application.h"
#include "presentation/image_store.h"
#include "presentation/slot_guard.h"
#include "presentation/translations.h"
#include "store/reg_options.h"

namespace {

// A message Qt gave while the application object was being built.
struct THeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

std::vector<THeldMessage> g_heldMessages;

// Without a usable platform Qt gives its reason in warnings of its platform
// categories (qt.qpa.*), then reports the failure over several lines and
// aborts. The game gives Qt's reason in one line and ends with status 1 instead.
QString PlatformFailure(const QString& fatalText)
{
    QStringList reasons;
    for (const THeldMessage& message : g_heldMessages) {
        if ((message.Type == QtWarningMsg || message.Type == QtCriticalMsg) &&
            message.Category.starts_with("qt.qpa")) {
            reasons << message.Text.simplified();
        }
    }
    if (reasons.isEmpty()) {
        reasons << fatalText.section(QLatin1Char('\n'), 0, 0);
    }
    return reasons.join(QStringLiteral("; "));
}

void StartUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "velumi: cannot start: %s\n",
                     PlatformFailure(text).toLocal8Bit().constData());
        std::_Exit(1);
    }
    g_heldMessages.push_back(
        THeldMessage{type, context.category != nullptr ? context.category : "", text});
}

// Builds the application object; the messages held meanwhile go on as usual
// once it stands.
class TStartUpMessages {
public:
    TStartUpMessages() : m_previous(qInstallMessageHandler(StartUpMessageHandler)) {}
    ~TStartUpMessages()
    {
        qInstallMessageHandler(m_previous);
        for (const THeldMessage& message : g_heldMessages) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
            qt_message_output(message.Type, context, message.Text);
        }
        g_heldMessages.clear();
    }
    TStartUpMessages(const TStartUpMessages&) = delete;
    TStartUpMessages& operator=(const TStartUpMessages&) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Velumi"));
    QApplication::setApplicationVersion(QStringLiteral(VELUMI_VERSION));
    // Read before the application connects to a display, so that --help and
    // --version answer also where there is none.
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    const TCommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.ExitCode) {
        return *commandLine.ExitCode;
    }
    std::optional<TStartUpMessages> startUp(std::in_place);
    TVelumiApplication app(argc, argv);
    startUp.reset();
    // The game in the player's language, as the desktop says it (LANGUAGE, LANG).
    const TTranslations translations;
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velumi.Velumi"));
    // Without its pictures or its settings the game cannot run: say why and stop.
    try {
        const std::unique_ptr<TImageForm> images = TImageForm::Load();
        QApplication::setWindowIcon(images->MainIcon());
        TRegOptions store;
        TMainForm mainForm(*images, store);
        if (commandLine.Deal) {
            mainForm.Game().SetFirstDeal(*commandLine.Deal);
        }
        mainForm.show();
        return QApplication::exec();
    } catch (...) {
        // Also for a terminal, or where the box cannot be seen.
        std::fprintf(stderr, "velumi: %s\n", CaughtErrorText().toLocal8Bit().constData());
        ShowCaughtError(nullptr);
        return 1;
    }
}
