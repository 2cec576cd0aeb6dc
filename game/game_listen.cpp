// Listen: the game calls a kana that has a free pair, and the learner finds
// it by its sound. A right first press selects as usual; a press on another
// kana is a miss that changes nothing on the board; two misses on one call
// light the pair as a hint does. The kana to call is the scheduler's.
#include "game/game_control.h"

#include <algorithm>
#include <bitset>

#include "game/game_effects.h"
#include "game/look_alikes.h"

namespace {

constexpr int MissesBeforeHint = 2;

} // namespace

TLearnMode TGameControl::LearnMode() const
{
    return static_cast<TLearnMode>(Settings().LearnMode);
}

void TGameControl::LearnModeChanged()
{
    // Sound pairs changes which tiles pair: the deal starts again under the new rule.
    const bool speakers =
        std::any_of(m_board.Tiles().begin(), m_board.Tiles().end(),
                    [](const TTileClass& t) { return t.Kind != TTileKind::Plain; });
    if (speakers != (LearnMode() == TLearnMode::SoundPairs)) {
        PlayDeal(m_deal.DealNumber());
        return;
    }
    StartLearnGame();
    KeepCallCurrent();
}

void TGameControl::StartLearnGame()
{
    m_tally = TLearnTally{LearnMode()};
    if (m_call) {
        m_call.reset();
        m_effects.ShowCall(false);
    }
    m_sayFirst.reset();
    if (LearnMode() == TLearnMode::Listen) {
        if (const std::optional<TRecallHistory> history = m_progress.ReadRecalls()) {
            m_scheduler.Load(*history);
        }
        m_scheduler.NewGame();
    }
}

std::vector<TTilePair> TGameControl::FreePairsOf(int face) const
{
    std::vector<TTileNumber> free;
    for (const TTileClass& tile : m_board.Tiles()) {
        if (tile.Present && tile.Face() == face && m_board.IsFree(tile.Number())) {
            free.push_back(tile.Number());
        }
    }
    std::vector<TTilePair> pairs;
    for (std::size_t i = 0; i + 1 < free.size(); i += 2) {
        pairs.push_back({free[i], free[i + 1]});
    }
    return pairs;
}

std::vector<TCallCandidate> TGameControl::CallCandidates() const
{
    std::array<int, FaceCount> freeTiles{};
    for (const TTileClass& tile : m_board.Tiles()) {
        if (tile.Present && m_board.IsFree(tile.Number())) {
            ++freeTiles[tile.Face()];
        }
    }
    // With a winning line known, only a kana whose pair on it is free now:
    // a right answer then never leads into a lost position.
    std::bitset<FaceCount> onLine;
    for (const TTilePair& pair : m_line) {
        if (IsFreePair(pair)) {
            onLine.set(m_board.Tiles()[pair.First].Face());
        }
    }
    std::vector<TCallCandidate> candidates;
    for (int face = 0; face < FaceCount; ++face) {
        if (freeTiles[static_cast<std::size_t>(face)] < 2 ||
            (onLine.any() && !onLine.test(static_cast<std::size_t>(face)))) {
            continue;
        }
        bool lookAlikeFree = false;
        for (int other = 0; other < FaceCount; ++other) {
            lookAlikeFree = lookAlikeFree || (freeTiles[static_cast<std::size_t>(other)] > 0 &&
                                              IsLookAlike(face, other));
        }
        candidates.push_back({face, lookAlikeFree});
    }
    return candidates;
}

void TGameControl::KeepCallCurrent()
{
    if (LearnMode() != TLearnMode::Listen) {
        return;
    }
    if (m_call && FreePairsOf(m_call->Face).empty()) {
        m_call.reset();
    }
    if (!m_call) {
        CallNext();
    }
    m_sayFirst.reset();
}

void TGameControl::CallNext()
{
    const std::vector<TCallCandidate> candidates = CallCandidates();
    const std::optional<int> face = m_scheduler.Choose(candidates);
    if (m_sayFirst && face) {
        m_effects.SpeakPair(*m_sayFirst, *face);
    } else if (m_sayFirst) {
        m_effects.Speak(*m_sayFirst);
    } else if (face) {
        m_effects.Speak(*face);
    }
    m_effects.ShowCall(face.has_value());
    if (face) {
        m_call = TCall{*face, std::chrono::steady_clock::now()};
    }
}

void TGameControl::RepeatCall()
{
    if (m_call && !m_paused) {
        m_effects.Speak(m_call->Face);
    }
}

bool TGameControl::ListenPress(TTileNumber hit)
{
    if (LearnMode() != TLearnMode::Listen || !m_call) {
        return false;
    }
    const int face = m_board.Tiles()[hit].Face();
    if (!SameSound(face, m_call->Face)) {
        ListenMiss(face);
        return true;
    }
    if (!m_call->Answered) {
        m_call->Answered = true;
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - m_call->Since);
        RecordProgress({TKanaEventKind::CalledOk, m_call->Face, 0, waited.count()});
        if (m_call->Misses == 0) {
            m_scheduler.Answered(m_call->Face, true);
            ++m_tally.FirstTry;
        }
    }
    return false;
}

void TGameControl::ListenMiss(int pressedFace)
{
    TCall& call = *m_call;
    m_effects.SpeakPair(call.Face, pressedFace);
    m_effects.ShowLearnNotice(TLearnNotice::ListenAgain, pressedFace);
    RecordProgress({TKanaEventKind::CalledMiss, call.Face, pressedFace});
    ++m_tally.Slips[{call.Face, pressedFace}];
    if (call.Misses == 0) {
        m_scheduler.Answered(call.Face, false);
    }
    if (++call.Misses == MissesBeforeHint) {
        if (const std::optional<TTilePair> pair = CalledPairToShow(call.Face)) {
            ShowHint(*pair, false);
        }
    }
}
