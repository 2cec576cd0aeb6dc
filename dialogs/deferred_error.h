// Passing an error caught inside a show event on to the application's error handler.
#pragma once

#include <exception>
#include <functional>

class QObject;

// Rethrows the error from a queued call on the event loop, where the
// application's notify override shows it. Throwing out of a show event would
// leave the window half shown, so show handlers hand their errors over here.
void RaiseFromEventLoop(QObject& context, std::exception_ptr error);

// Runs a window's show handler; an error it raises goes to
// RaiseFromEventLoop, and what the handler did before it stays done.
void RunShowHandler(QObject& context, const std::function<void()>& handler);
