// The four player settings, as the game keeps them while it runs, and what
// the Options dialog reports when the player applies, accepts or cancels.
#pragma once

#include <cstdint>

#include "store/setting_schema.h"

constexpr std::uint8_t DefaultByte(TSetting setting)
{
    return static_cast<std::uint8_t>(SettingDefault(setting));
}

// Each starts at its stored setting's default.
struct TGameSettings {
    std::uint8_t FaceStyle = DefaultByte(TSetting::Face);             // 0 or 1: which atlas
    std::uint8_t MapNumber = DefaultByte(TSetting::MapId) + 1;        // 1..7
    std::uint8_t BackgroundIndex = DefaultByte(TSetting::Background); // 0..5
    std::uint8_t HintSpeed = DefaultByte(TSetting::HintSpeed);        // 0 short, 1 medium, 2 long
};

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
    return TGameSettings{faceChoice, static_cast<std::uint8_t>(mapChoice + 1), backgroundChoice,
                         hintChoice};
}
