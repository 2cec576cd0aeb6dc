// One event of learning a kana, as the log keeps it for good.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kinds, in the order of their names below. Matched, Hinted, Peeked and
// Mismatched come from plain play; the other four are recalls asked for by
// the learning modes.
enum class TKanaEventKind {
    Matched,    // a pair of this face removed
    Hinted,     // a hint showed this face
    Peeked,     // its hidden romanisation looked up (tooltip, typed to find a tile)
    Mismatched, // a press on `Other` while this face was selected
    CalledOk,
    CalledMiss,
    PairedOk,
    PairedMiss,
};

inline constexpr std::array<std::string_view, 8> KanaEventKindNames{
    "matched",   "hinted",      "peeked",    "mismatched",
    "called_ok", "called_miss", "paired_ok", "paired_miss"};

constexpr std::string_view KindName(TKanaEventKind kind)
{
    return KanaEventKindNames[static_cast<std::size_t>(kind)];
}

constexpr bool IsRecallMiss(TKanaEventKind kind)
{
    return kind == TKanaEventKind::CalledMiss || kind == TKanaEventKind::PairedMiss;
}

struct TKanaEvent {
    std::int64_t At = 0;   // Unix milliseconds, UTC
    std::int64_t Game = 0; // this run's count of games (1, 2, ...); the log numbers them for good
    int Mode = 0;          // the learning mode; 0 is plain play
    int Romaji = 0;        // the romanisation setting as stored
    int Face = 0;
    TKanaEventKind Kind = TKanaEventKind::Matched;
    std::optional<int> Other;       // the other face of a mismatch or a miss
    std::optional<std::int64_t> Ms; // the reaction time, where one is measured
    bool operator==(const TKanaEvent&) const = default;
};
