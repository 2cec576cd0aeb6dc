// Every setting the game keeps, as one value: the four of the Options dialog,
// Winnable Deals, the Learn menu's two and the main window's placement. Read
// once at start-up and changed through TSettingsKeeper.
#pragma once

#include <cstdint>
#include <optional>

#include "store/setting_schema.h"

constexpr std::uint8_t DefaultByte(TSetting setting)
{
    return static_cast<std::uint8_t>(SettingDefault(setting));
}

// The main window's size in logical pixels and its state (0 normal,
// 1 maximised, 2 full screen), one value each: windowWidth, windowHeight,
// windowState.
struct TWindowPlacement {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint32_t State = 0;
    bool operator==(const TWindowPlacement&) const = default;
};

// Each starts at its stored setting's default.
struct TGameSettings {
    std::uint8_t FaceStyle = DefaultByte(TSetting::Face);             // 0 or 1: which atlas
    std::uint8_t MapNumber = DefaultByte(TSetting::MapId) + 1;        // 1..7
    std::uint8_t BackgroundIndex = DefaultByte(TSetting::Background); // 0..5
    std::uint8_t HintSpeed = DefaultByte(TSetting::HintSpeed);        // 0 short, 1 medium, 2 long
    bool WinnableDeals = SettingDefault(TSetting::Winnable) != 0;
    bool Speech = SettingDefault(TSetting::Speech) != 0;
    std::uint8_t Romaji =
        DefaultByte(TSetting::Romaji); // 2 always, 1 selected, 0 never, 3 until known
    std::uint8_t LearnMode = DefaultByte(TSetting::LearnMode); // 0 plain, 1 listen, 2 sound pairs
    // Nothing until the window has once been closed.
    std::optional<TWindowPlacement> Placement;

    bool operator==(const TGameSettings&) const = default;
};

// The stored map index 0..6 and the game's map number 1..7, computed in 8
// bits as the game always has.
constexpr std::uint8_t MapNumberFromStored(std::uint32_t mapId)
{
    return static_cast<std::uint8_t>(mapId + 1);
}
constexpr std::uint32_t StoredMapId(std::uint8_t mapNumber)
{
    return static_cast<std::uint8_t>(mapNumber - 1);
}
