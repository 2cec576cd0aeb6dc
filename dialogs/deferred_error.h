// Showing an error caught inside a show event once the window stands.
#pragma once

#include <functional>

class QWidget;

// Runs a window's show handler. An error it raises is shown in the one error
// box, above the window, from a queued call once the show event is over
// (throwing out of a show event would leave the window half shown); what the
// handler did before it stays done. Nothing is thrown through the event loop.
void RunShowHandler(QWidget& window, const std::function<void()>& handler);
