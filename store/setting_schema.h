// Every stored setting once: its value name under the settings key, its
// default (written on a first start) and the range the game uses. All are
// 32-bit integer values (registry type 4). A new setting is one more row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class TSetting { Face, Background, MapId, HintSpeed, Winnable, Speech, Romaji, LearnMode };

struct TSettingRow {
    TSetting Setting;
    const char* Name;
    std::uint32_t Default;
    // Values the game understands; others are stored and read unchanged, and
    // the game uses the default in their place (InRangeOrDefault).
    std::uint32_t Min;
    std::uint32_t Max;
};

inline constexpr std::array<TSettingRow, 8> SettingSchema{{
    {TSetting::Face, "face", 1, 0, 1},
    {TSetting::Background, "bgd", 1, 0, 5},
    {TSetting::MapId, "mapId", 0, 0, 6}, // 0-based; the game's map number is one more
    {TSetting::HintSpeed, "hintSpeed", 1, 0, 2},
    {TSetting::Winnable, "winnable", 1, 0, 1}, // Winnable Deals: 1 on, 0 off
    {TSetting::Speech, "speech", 1, 0, 1},     // Speak kana: 1 on, 0 off
    // romanisation: 2 always, 1 selected tile, 0 never, 3 until the kana is known
    {TSetting::Romaji, "romaji", 2, 0, 3},
    {TSetting::LearnMode, "learnMode", 0, 0, 2}, // Learn > Mode: 0 plain, 1 listen, 2 sound pairs
}};

// A key that holds at least this many values has had its first start: the
// four original settings. Settings added later get their default when missing.
inline constexpr std::size_t FirstStartValueCount = 4;

constexpr const TSettingRow& SettingRowOf(TSetting setting)
{
    for (const TSettingRow& row : SettingSchema) {
        if (row.Setting == setting) {
            return row;
        }
    }
    return SettingSchema.front();
}

constexpr std::uint32_t SettingDefault(TSetting setting)
{
    return SettingRowOf(setting).Default;
}

// A stored value the game can use: itself when within the setting's range,
// else the setting's default. The one place odd stored values fall back.
constexpr std::uint32_t InRangeOrDefault(TSetting setting, std::uint32_t stored)
{
    const TSettingRow& row = SettingRowOf(setting);
    return stored >= row.Min && stored <= row.Max ? stored : row.Default;
}

struct TSettingValue {
    TSetting Setting;
    std::uint32_t Value;
};
