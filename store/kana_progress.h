// How well the player knows each kana. The log of events (`kana_event`) is
// kept for good; beside it the totals per face (`kana_progress`: pairs
// matched, recall misses, hints) and per pair of faces (`kana_confusion`:
// recall misses between them), and the view `kana_mastery` over the log. All
// live in the settings file, beside (never inside) the registry's own tables;
// every operation opens the file, does its work in one transaction, and
// closes it again.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/kana_event.h"
#include "store/progress_tables.h"

struct TKanaCounts {
    std::int64_t Matched = 0;
    std::int64_t Confused = 0; // recall misses, with either face as the answer
    std::int64_t Hinted = 0;
    bool operator==(const TKanaCounts&) const = default;
};

struct TConfusedPair {
    int FaceA = 0; // FaceA < FaceB
    int FaceB = 0;
    std::int64_t Count = 0;
    bool operator==(const TConfusedPair&) const = default;
};

// One face's row of `kana_mastery`, with when it was last met.
struct TKanaMastery {
    std::int64_t Met = 0;
    std::int64_t Recalled = 0;
    std::int64_t Missed = 0;
    bool Known = false;
    std::optional<std::int64_t> LastMetAt; // Unix milliseconds
    bool operator==(const TKanaMastery&) const = default;
};

// One local day of the log that holds events.
struct TDayProgress {
    std::string Day;               // YYYY-MM-DD, local time
    std::int64_t KanaMet = 0;      // different faces matched
    std::int64_t KanaRecalled = 0; // different faces recalled right
    std::int64_t FirstTries = 0;   // first recall of a face in a game
    std::int64_t FirstTriesRight = 0;
    bool operator==(const TDayProgress&) const = default;
};

// A recall miss in one direction: the sound heard and the kana pressed.
struct TMissedPair {
    int Heard = 0;
    int Pressed = 0;
    std::int64_t Count = 0;
    bool operator==(const TMissedPair&) const = default;
};

// One recall of the log (a call or a sound pair answered), by local day
// number (days since an epoch; only differences matter).
struct TRecallRecord {
    int Face = 0;
    std::int64_t Day = 0;
    bool Right = false;
    bool operator==(const TRecallRecord&) const = default;
};

struct TRecallHistory {
    std::int64_t Today = 0;             // the same day numbering
    std::vector<TRecallRecord> Recalls; // oldest first
};

class TKanaProgress {
public:
    explicit TKanaProgress(std::filesystem::path databasePath);

    // Writes the events, and what they add to the totals, in one transaction;
    // returns how many were written. An event with a face outside 0..45, or
    // another face that is its own or outside the table, is left out. Each
    // game number of this run gets the next number the log has not used.
    // Every failure to store raises TStoreError, leaving the file as it was;
    // a progress table that is not ours is named in it and left, like the
    // settings and scores, unchanged.
    int Append(std::span<const TKanaEvent> events);

    // Indexed by face; zeros for faces never counted.
    std::array<TKanaCounts, KanaFaceCount> ReadAll() const;
    // The pairs by count, most confused first (ties by face), at most `limit`.
    std::vector<TConfusedPair> MostConfused(int limit) const;
    // Recall misses by heard face and pressed face, most first (ties by
    // heard, then pressed face), at most `limit`.
    std::vector<TMissedPair> MostMissed(int limit) const;
    // Every recall of the log, oldest first, and today's local day number.
    TRecallHistory ReadRecalls() const;
    // Indexed by face, from the log.
    std::array<TKanaMastery, KanaFaceCount> ReadMastery() const;
    // The days with events at or after `since` (Unix milliseconds), oldest first.
    std::vector<TDayProgress> ReadDays(std::int64_t since) const;
    // Empties the totals and the log.
    void Reset();

    const std::filesystem::path& DatabasePath() const { return m_databasePath; }

private:
    std::filesystem::path m_databasePath;
    // This run's game numbers and the numbers the log gave them.
    std::map<std::int64_t, std::int64_t> m_games;
};
