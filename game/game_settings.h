// The four player settings, as the game keeps them while it runs.
#pragma once

#include <cstdint>

struct TGameSettings {
    std::uint8_t FaceStyle = 1;       // 0 or 1: which tile atlas
    std::uint8_t MapNumber = 1;       // 1..7
    std::uint8_t BackgroundIndex = 1; // 0..5
    std::uint8_t HintSpeed = 1;       // 0 short, 1 medium, 2 long
};
