// What the Options dialog reports when the player applies, accepts or cancels.
#pragma once

#include <cstdint>

#include "store/settings.h"

// The dialog's choices. MapNumber counts only when MapChanged (the map differs
// from the one stored when the dialog was opened); the game then starts anew.
struct TOptionsChoice {
    TGameSettings Settings;
    bool MapChanged = false;
};

// The dialog's four choices as settings; the map index 0..6 becomes map
// number 1..7, computed in 8 bits.
constexpr TGameSettings SettingsFromChoices(std::uint8_t faceChoice, std::uint8_t backgroundChoice,
                                            std::uint8_t mapChoice, std::uint8_t hintChoice)
{
    TGameSettings settings;
    settings.FaceStyle = faceChoice;
    settings.MapNumber = MapNumberFromStored(mapChoice);
    settings.BackgroundIndex = backgroundChoice;
    settings.HintSpeed = hintChoice;
    return settings;
}
