// What a game in a learning mode asked of the learner, for the line the
// winner dialog adds: how many kana were asked for, how many were recalled
// at the first try, and the slips (heard or sought, then pressed) with their
// counts.
#pragma once

#include <map>
#include <utility>

// The learning modes (setting learnMode).
enum class TLearnMode { Plain = 0, Listen = 1, SoundPairs = 2 };

struct TLearnTally {
    TLearnMode Mode = TLearnMode::Plain;
    int Asked = 0;
    int FirstTry = 0;
    // (asked face, pressed face) -> how often.
    std::map<std::pair<int, int>, int> Slips{};
    bool operator==(const TLearnTally&) const = default;
};
