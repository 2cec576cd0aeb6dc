// How well the player knows each kana: per face the pairs matched, the times it
// was confused with another face and the hints that showed it, and per pair of
// faces how often they were confused. Kept in the settings file, beside (never
// inside) the registry's own tables; every operation opens the file, does its
// one piece of work in one transaction, and closes it again.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

class TSqliteConnection;

inline constexpr int KanaFaceCount = 46;

// The tables of this store; the registry store accepts a file holding them.
inline constexpr std::array<std::string_view, 2> KanaProgressTables{"kana_progress",
                                                                    "kana_confusion"};

struct TKanaCounts {
    std::int64_t Matched = 0;
    std::int64_t Confused = 0;
    std::int64_t Hinted = 0;
    bool operator==(const TKanaCounts&) const = default;
};

struct TConfusedPair {
    int FaceA = 0; // FaceA < FaceB
    int FaceB = 0;
    std::int64_t Count = 0;
    bool operator==(const TConfusedPair&) const = default;
};

class TKanaProgress {
public:
    explicit TKanaProgress(std::filesystem::path databasePath);

    // Each adds one event in its own transaction. False, with nothing written,
    // for a face outside 0..45 (and for a confusion of a face with itself).
    // Every failure to store raises TStoreError; a progress table that is not
    // ours is named in it and left, like the settings and scores, unchanged.
    bool AddMatched(int face);
    bool AddHinted(int face);
    // Both faces' `confused` and the pair's count, the pair kept with the lower face first.
    bool AddConfusion(int faceA, int faceB);

    // Indexed by face; zeros for faces never counted.
    std::array<TKanaCounts, KanaFaceCount> ReadAll() const;
    // The pairs by count, most confused first (ties by face), at most `limit`.
    std::vector<TConfusedPair> MostConfused(int limit) const;
    // Empties both tables.
    void Reset();

    const std::filesystem::path& DatabasePath() const { return m_databasePath; }

private:
    std::filesystem::path m_databasePath;
};
