// Showing an error caught inside a show event once the window stands.
#include "dialogs/deferred_error.h"

#include <exception>

#include <QMetaObject>
#include <QWidget>

#include "presentation/slot_guard.h"

void RunShowHandler(QWidget& window, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        QMetaObject::invokeMethod(
            &window,
            [&window, error = std::current_exception()] {
                GuardSlot(&window, [&error] { std::rethrow_exception(error); });
            },
            Qt::QueuedConnection);
    }
}
