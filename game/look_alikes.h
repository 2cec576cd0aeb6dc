// Kana that beginners take for one another, both ways: a call of one where
// the other is also free on the board asks the learner to tell them apart.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "board/face_table.h"

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 18> LookAlikePairs{{
    {"あ", "お"},
    {"い", "り"},
    {"う", "ら"},
    {"き", "さ"},
    {"さ", "ち"},
    {"け", "は"},
    {"は", "ほ"},
    {"ほ", "ま"},
    {"ま", "も"},
    {"ぬ", "め"},
    {"ね", "れ"},
    {"れ", "わ"},
    {"ね", "わ"},
    {"る", "ろ"},
    {"す", "む"},
    {"た", "な"},
    {"く", "へ"},
    {"こ", "に"},
}};

// お and を are one sound here (を is read "o", its clip is お's): either
// answers a call of the other.
constexpr bool SameSound(int faceA, int faceB)
{
    constexpr int O = 3;
    constexpr int Wo = 21;
    static_assert(std::string_view(FaceTable[O].Character) == "お" &&
                  std::string_view(FaceTable[Wo].Character) == "を");
    return faceA == faceB || (faceA == O && faceB == Wo) || (faceA == Wo && faceB == O);
}

constexpr bool IsLookAlike(int faceA, int faceB)
{
    if (faceA < 0 || faceB < 0 || faceA >= FaceCount || faceB >= FaceCount) {
        return false;
    }
    const std::string_view a = FaceTable[static_cast<std::size_t>(faceA)].Character;
    const std::string_view b = FaceTable[static_cast<std::size_t>(faceB)].Character;
    for (const auto& [first, second] : LookAlikePairs) {
        if ((first == a && second == b) || (first == b && second == a)) {
            return true;
        }
    }
    return false;
}
