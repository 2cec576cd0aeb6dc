// Which kana Listen calls next. Leitner boxes over the log of recalls:
// a kana recalled right on a day moves up a box (once a day, and not on a day
// it was missed), a miss puts it back in box 1, and box b comes due
// 2^(b-2) days after its last recall (box 1 at once). Among the kana with a
// free pair the call goes first to one missed earlier in this game (after
// two other calls), then to the due ones before the not yet due, then to the
// kana called least often in this game, the most overdue, the one called
// longest ago, and last the lowest face number. Every fourth call prefers a
// kana whose look-alike is also free on the board.
//
// Leitner rather than an FSRS-style model: its state is one small number per
// kana that the log replays exactly, each rule can be told to the player in
// a sentence, and with a game's dozens of recalls on one day a model fitted
// to review intervals of days and weeks would have little to go on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "board/tile.h"
#include "store/kana_progress.h"

// A kana that could be called now.
struct TCallCandidate {
    int Face = 0;
    // A look-alike of it also has a free tile.
    bool LookAlikeFree = false;
};

class TCallScheduler {
public:
    static constexpr int TopBox = 5;
    // Calls that pass before a kana missed in this game is called again.
    static constexpr int ReviewGap = 2;
    // Every this many calls, one is a discrimination trial where it can be.
    static constexpr int DiscriminationEvery = 4;

    // Replays the log (oldest first) up to today; forgets this game.
    void Load(const TRecallHistory& history);
    // A new game: the boxes stay, what this game called is forgotten.
    void NewGame();
    // The kana to call among the candidates (none when there are none); the
    // choice counts as a call.
    std::optional<int> Choose(std::span<const TCallCandidate> candidates);
    // The first answer to a call of this face: right or a miss.
    void Answered(int face, bool right);

    int Box(int face) const { return m_faces.at(Index(face)).Box; }
    // Days past due (negative: due later); a kana never recalled is due now.
    std::int64_t Overdue(int face) const;

private:
    struct TFaceState {
        int Box = 1;
        std::optional<std::int64_t> LastDay;
        std::optional<std::int64_t> MissedDay;
        std::optional<std::int64_t> RaisedDay;
        int CallsThisGame = 0;
        int LastCall = -1;
        // Missed in this game: due again from this call on.
        std::optional<int> ReviewFrom;
    };
    static std::size_t Index(int face) { return static_cast<std::size_t>(face); }
    void Recall(TFaceState& state, std::int64_t day, bool right);
    bool ComesFirst(const TCallCandidate& a, const TCallCandidate& b) const;
    bool IsReviewDue(const TFaceState& state) const
    {
        return state.ReviewFrom && *state.ReviewFrom <= m_calls;
    }

    std::array<TFaceState, FaceCount> m_faces{};
    std::int64_t m_today = 0;
    int m_calls = 0;
};
