// Keeps an exception from leaving a slot: the error is shown where it arose.
#pragma once

#include <utility>

class QString;
class QWidget;

// The text of the exception being handled, as the error box shows it. Call it
// only inside a catch block.
QString CaughtErrorText();

// Shows the exception being handled in an error box, with the text and box of
// the application's top-level handler, above the window in use. Call it only
// inside a catch block.
void ShowCaughtError(QWidget* origin);

// Runs a slot's work; an error it raises is shown above origin's window and
// goes no further, since an exception must not unwind through Qt.
template <typename TWork> void GuardSlot(QWidget* origin, TWork&& work)
{
    try {
        std::forward<TWork>(work)();
    } catch (...) {
        ShowCaughtError(origin);
    }
}
