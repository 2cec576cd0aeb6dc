// Passing an error caught inside a show event on to the application's error handler.
#include "dialogs/deferred_error.h"

#include <QMetaObject>
#include <QObject>

void RaiseFromEventLoop(QObject& context, std::exception_ptr error)
{
    QMetaObject::invokeMethod(
        &context, [error] { std::rethrow_exception(error); }, Qt::QueuedConnection);
}

void RunShowHandler(QObject& context, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        RaiseFromEventLoop(context, std::current_exception());
    }
}
