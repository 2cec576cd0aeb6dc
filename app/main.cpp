// Velumi's entry point: reads the command line, loads the pictures, creates
// the windows and runs the event loop until the main window closes.
#include <exception>
#include <memory>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/velumi_application.h"
#include "presentation/image_store.h"
#include "presentation/modal_prompts.h"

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
    TVelumiApplication app(argc, argv);
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velumi.Velumi"));
    // Without its pictures or its settings the game cannot run: say why and stop.
    try {
        const std::unique_ptr<TImageForm> images = TImageForm::Load();
        QApplication::setWindowIcon(images->MainIcon());
        TMainForm mainForm(*images);
        if (commandLine.Deal) {
            mainForm.Game().SetFirstDeal(*commandLine.Deal);
        }
        mainForm.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        ModalPrompts().Error(nullptr, QString::fromUtf8(error.what()));
        return 1;
    }
}
