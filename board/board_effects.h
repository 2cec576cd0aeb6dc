// What the board rules ask of the window around them. The main window carries
// these out with Qt; tests replace them with a recording double.
#pragma once

#include <string>

class TBoardEffects {
public:
    virtual ~TBoardEffects() = default;
    // A modal information box with one OK button; returns when it is closed.
    virtual void ShowInformation(const std::string& text) = 0;
    // Starting a timer that already runs must not restart its interval.
    virtual void EnableGameTimer(bool enabled) = 0;
    virtual void EnableUndo(bool enabled) = 0;
};
