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
#include "store/reg_options.h"

namespace {

// A message Qt gave while the application object was being built.
struct THeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

std::vector<THeldMessage> g_heldMessages;

// Without a usable display Qt reports the failure over several lines and then
// aborts. The game says it in one line and ends with status 1 instead.
void StartUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "velumi: cannot start: no display could be opened (DISPLAY=\"%s\")\n",
                     display != nullptr ? display : "");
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
        ShowCaughtError(nullptr);
        return 1;
    }
}
