// The solver's running position: counts of present covers and neighbours per
// tile, so a step updates only the few tiles next to the one it moves.
#include "solver/solver_state.h"

#include <algorithm>

#include "solver/split_mix.h"

namespace {

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

void TFreeCounts::Refresh(int index)
{
    const std::size_t i = At(index);
    if (Present.Contains(index) && Above[i] == 0 && (Left[i] == 0 || Right[i] == 0)) {
        Free.Insert(index);
    } else {
        Free.Erase(index);
    }
}

void TFreeCounts::Take(const TSolverPosition& position, int index)
{
    Present.Erase(index);
    Free.Erase(index);
    for (const int below : position.Below(index)) {
        --Above[At(below)];
        Refresh(below);
    }
    // Tiles on this one's left see it on their right, and the other way round.
    for (const int left : position.LeftTiles(index)) {
        --Right[At(left)];
        Refresh(left);
    }
    for (const int right : position.RightTiles(index)) {
        --Left[At(right)];
        Refresh(right);
    }
}

void TFreeCounts::Restore(const TSolverPosition& position, int index)
{
    Present.Insert(index);
    for (const int below : position.Below(index)) {
        ++Above[At(below)];
        Refresh(below);
    }
    for (const int left : position.LeftTiles(index)) {
        ++Right[At(left)];
        Refresh(left);
    }
    for (const int right : position.RightTiles(index)) {
        ++Left[At(right)];
        Refresh(right);
    }
    Refresh(index);
}

// The geometry is the position's (board/free_rule.h); only the counts live here.
TSolverState::TSolverState(const TSolverPosition& position) : m_position(position)
{
    std::uint64_t seed = 0x5eed;
    m_counts.Present = position.AllTiles();
    for (int i = 0; i < position.Size(); ++i) {
        m_keys.push_back(SplitMix(seed));
        m_hash ^= m_keys.back();
        m_counts.Above[At(i)] = static_cast<std::uint8_t>(position.Above(i).Count());
        m_counts.Left[At(i)] = static_cast<std::uint8_t>(position.LeftTiles(i).size());
        m_counts.Right[At(i)] = static_cast<std::uint8_t>(position.RightTiles(i).size());
    }
    m_counts.Free = position.FreeTiles(m_counts.Present);
}

void TSolverState::Take(int index)
{
    m_hash ^= m_keys[At(index)];
    m_counts.Take(m_position, index);
}

void TSolverState::Restore(int index)
{
    m_hash ^= m_keys[At(index)];
    m_counts.Restore(m_position, index);
}

int TSolverState::RowShielded(int index) const
{
    return RunLength(index, -1) + RunLength(index, 1);
}

int TSolverState::Burial(int index) const
{
    const int above = m_counts.Above[At(index)];
    return above + std::min(RunLength(index, -1), RunLength(index, 1));
}

// Present tiles in an unbroken run from this one towards one side.
int TSolverState::RunLength(int index, int step) const
{
    int length = 0;
    for (int at = index;;) {
        at = step < 0 ? m_position.LeftOf(at) : m_position.RightOf(at);
        if (at < 0 || !m_counts.Present.Contains(at) || length > TileCount) {
            return length;
        }
        ++length;
    }
}
