// Velumi's entry point: loads the pictures, creates the windows and runs the
// event loop until the main window closes.
#include <exception>
#include <memory>

#include "app/main_window.h"
#include "app/velumi_application.h"
#include "presentation/image_store.h"
#include "presentation/modal_prompts.h"
#include "store/reg_options.h"

int main(int argc, char* argv[])
{
    TVelumiApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velumi"));
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velumi.Velumi"));
    // Without its pictures or its settings the game cannot run: say why and stop.
    try {
        const std::unique_ptr<TImageForm> images = TImageForm::Load();
        QApplication::setWindowIcon(images->MainIcon());
        TRegOptions store;
        TMainForm mainForm(*images, store);
        mainForm.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        ModalPrompts().Error(nullptr, QString::fromUtf8(error.what()));
        return 1;
    }
}
