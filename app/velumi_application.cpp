// The application object and its top-level error handler.
#include "app/velumi_application.h"

#include "presentation/slot_guard.h"

TVelumiApplication::TVelumiApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TVelumiApplication::notify(QObject* receiver, QEvent* event)
{
    // The event that raised the error ends here; the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCaughtError(nullptr);
    }
    return false;
}
