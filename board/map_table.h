// The seven fixed map layouts and their names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/tile.h"

struct TMapPosition {
    std::uint8_t X;
    std::uint8_t Y;
    std::uint8_t Z;
    friend bool operator==(const TMapPosition&, const TMapPosition&) = default;
};

using TMapLayout = std::array<TMapPosition, TileCount>;

// Entry k-1 of map m-1 is where tile k starts on map m, before the deal mixes the tiles.
extern const std::array<TMapLayout, MapCount> MapTable;

// The maps' names, map number 1 first; the Options dialog lists them in this order.
inline constexpr std::array<const char*, MapCount> MapNames = {
    "Babel", "Ridge", "Flat Square", "Towers", "Bridge", "Castle", "Pyramid",
};

// The layout of map number 1..MapCount; any other number (only a damaged
// stored setting gives one) falls back to map 1.
const TMapLayout& MapLayout(int mapNumber);

// "Babel" ... "Pyramid" for 1..7, "currentMap: " + number for anything else.
std::string MapName(int mapNumber);
