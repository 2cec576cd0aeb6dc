// The solver's running position: counts of present covers and neighbours per
// tile, so a step updates only the few tiles next to the one it moves.
#include "solver/solver_state.h"

#include <algorithm>

#include "solver/split_mix.h"

// The same relations as TSolverPosition::IsFree: a cover shares X and Y and
// lies higher; a tile beside shares Y and Z and lies 2 units to the side.
TSolverState::TSolverState(const TSolverPosition& position)
    : m_position(position), m_links(static_cast<std::size_t>(position.Size())),
      m_counts(static_cast<std::size_t>(position.Size())), m_present(position.AllTiles())
{
    std::uint64_t seed = 0x5eed;
    for (int i = 0; i < position.Size(); ++i) {
        const TSolverTile& tile = position.Tile(i);
        m_keys.push_back(SplitMix(seed));
        m_hash ^= m_keys.back();
        for (int j = 0; j < position.Size(); ++j) {
            const TSolverTile& other = position.Tile(j);
            TLinks& links = m_links[static_cast<std::size_t>(i)];
            if (other.X == tile.X && other.Y == tile.Y && other.Z < tile.Z) {
                links.Below.push_back(j); // i covers j
                ++Counts(j).Above;
            } else if (other.Y == tile.Y && other.Z == tile.Z && int{other.X} - int{tile.X} == 2) {
                links.Right.push_back(j); // j stands on the right of i
                m_links[static_cast<std::size_t>(j)].Left.push_back(i);
                ++Counts(i).Right;
                ++Counts(j).Left;
            }
        }
    }
    for (int i = 0; i < position.Size(); ++i) {
        Refresh(i);
    }
}

void TSolverState::Refresh(int index)
{
    const TCounts& counts = m_counts[static_cast<std::size_t>(index)];
    if (m_present.Contains(index) && counts.Above == 0 && (counts.Left == 0 || counts.Right == 0)) {
        m_free.Insert(index);
    } else {
        m_free.Erase(index);
    }
}

void TSolverState::Take(int index)
{
    m_present.Erase(index);
    m_free.Erase(index);
    m_hash ^= m_keys[static_cast<std::size_t>(index)];
    const TLinks& links = Links(index);
    for (const int below : links.Below) {
        --Counts(below).Above;
        Refresh(below);
    }
    // Tiles on this one's left see it on their right, and the other way round.
    for (const int left : links.Left) {
        --Counts(left).Right;
        Refresh(left);
    }
    for (const int right : links.Right) {
        --Counts(right).Left;
        Refresh(right);
    }
}

void TSolverState::Restore(int index)
{
    m_present.Insert(index);
    m_hash ^= m_keys[static_cast<std::size_t>(index)];
    const TLinks& links = Links(index);
    for (const int below : links.Below) {
        ++Counts(below).Above;
        Refresh(below);
    }
    for (const int left : links.Left) {
        ++Counts(left).Right;
        Refresh(left);
    }
    for (const int right : links.Right) {
        ++Counts(right).Left;
        Refresh(right);
    }
    Refresh(index);
}

int TSolverState::RowShielded(int index) const
{
    return RunLength(index, -1) + RunLength(index, 1);
}

int TSolverState::Burial(int index) const
{
    const int above = m_counts[static_cast<std::size_t>(index)].Above;
    return above + std::min(RunLength(index, -1), RunLength(index, 1));
}

// Present tiles in an unbroken run from this one towards one side.
int TSolverState::RunLength(int index, int step) const
{
    int length = 0;
    for (int at = index;;) {
        at = step < 0 ? m_position.LeftOf(at) : m_position.RightOf(at);
        if (at < 0 || !m_present.Contains(at) || length > TileCount) {
            return length;
        }
        ++length;
    }
}
