// The Leitner boxes of the calls and the choice of the next call.
#include "game/call_scheduler.h"

#include <algorithm>
#include <tuple>

namespace {

std::int64_t IntervalDays(int box)
{
    return box <= 1 ? 0 : std::int64_t{1} << (box - 2);
}

} // namespace

void TCallScheduler::Load(const TRecallHistory& history)
{
    m_faces = {};
    m_today = history.Today;
    for (const TRecallRecord& record : history.Recalls) {
        if (record.Face >= 0 && record.Face < FaceCount) {
            Recall(m_faces[Index(record.Face)], record.Day, record.Right);
        }
    }
    NewGame();
}

void TCallScheduler::NewGame()
{
    m_calls = 0;
    for (TFaceState& state : m_faces) {
        state.CallsThisGame = 0;
        state.LastCall = -1;
        state.ReviewFrom.reset();
    }
}

void TCallScheduler::Recall(TFaceState& state, std::int64_t day, bool right)
{
    state.LastDay = day;
    if (!right) {
        state.Box = 1;
        state.MissedDay = day;
    } else if (state.MissedDay != day && state.RaisedDay != day) {
        state.Box = std::min(state.Box + 1, TopBox);
        state.RaisedDay = day;
    }
}

void TCallScheduler::Answered(int face, bool right)
{
    if (face < 0 || face >= FaceCount) {
        return;
    }
    TFaceState& state = m_faces[Index(face)];
    Recall(state, m_today, right);
    if (!right) {
        state.ReviewFrom = m_calls + ReviewGap;
    }
}

std::int64_t TCallScheduler::Overdue(int face) const
{
    const TFaceState& state = m_faces.at(Index(face));
    return state.LastDay ? m_today - *state.LastDay - IntervalDays(state.Box) : 0;
}

bool TCallScheduler::ComesFirst(const TCallCandidate& a, const TCallCandidate& b) const
{
    const TFaceState& x = m_faces[Index(a.Face)];
    const TFaceState& y = m_faces[Index(b.Face)];
    const auto key = [this](const TFaceState& state, int face) {
        return std::make_tuple(!IsReviewDue(state), Overdue(face) < 0, state.CallsThisGame,
                               -Overdue(face), state.LastCall, face);
    };
    return key(x, a.Face) < key(y, b.Face);
}

std::optional<int> TCallScheduler::Choose(std::span<const TCallCandidate> candidates)
{
    std::vector<TCallCandidate> pool;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(pool),
                 [](const TCallCandidate& c) { return c.Face >= 0 && c.Face < FaceCount; });
    const bool trial = m_calls % DiscriminationEvery == DiscriminationEvery - 1;
    const bool anyLookAlike = std::any_of(pool.begin(), pool.end(),
                                          [](const TCallCandidate& c) { return c.LookAlikeFree; });
    // A kana to review after a miss still comes first, even on a trial.
    const bool reviewWaits = std::any_of(pool.begin(), pool.end(), [this](const TCallCandidate& c) {
        return IsReviewDue(m_faces[Index(c.Face)]);
    });
    if (trial && anyLookAlike && !reviewWaits) {
        std::erase_if(pool, [](const TCallCandidate& c) { return !c.LookAlikeFree; });
    }
    if (pool.empty()) {
        return std::nullopt;
    }
    const auto best = std::min_element(
        pool.begin(), pool.end(),
        [this](const TCallCandidate& a, const TCallCandidate& b) { return ComesFirst(a, b); });
    TFaceState& state = m_faces[Index(best->Face)];
    ++state.CallsThisGame;
    state.LastCall = m_calls;
    state.ReviewFrom.reset();
    ++m_calls;
    return best->Face;
}
