// The application object and its top-level error handler.
#include "app/velumi_application.h"

#include <exception>

#include "presentation/modal_prompts.h"

TVelumiApplication::TVelumiApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TVelumiApplication::notify(QObject* receiver, QEvent* event)
{
    // The event that raised the error ends here; the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ModalPrompts().Error(nullptr, QString::fromUtf8(error.what()));
    } catch (...) {
        ModalPrompts().Error(nullptr, QStringLiteral("An unexpected error occurred."));
    }
    return false;
}
