// The solver's running position: the present and free tiles, kept up to date
// tile by tile as the search takes tiles out and puts them back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/solver_position.h"

// How many present tiles stand above a tile, directly on its left and on its
// right; with present, the whole of what decides whether it is free.
struct TFreeCounts {
    std::array<std::uint8_t, TileCount> Above{};
    std::array<std::uint8_t, TileCount> Left{};
    std::array<std::uint8_t, TileCount> Right{};
    TTileSet Present;
    TTileSet Free;

    bool IsFree(int index) const { return Free.Contains(index); }
    // Takes a present tile out and frees what it held down, by the position's geometry.
    void Take(const TSolverPosition& position, int index);
    // Puts a taken tile back.
    void Restore(const TSolverPosition& position, int index);

private:
    void Refresh(int index);
};

class TSolverState {
public:
    explicit TSolverState(const TSolverPosition& position);

    const TTileSet& Present() const { return m_counts.Present; }
    const TTileSet& Free() const { return m_counts.Free; }
    bool IsFree(int index) const { return m_counts.IsFree(index); }
    // The counts as they stand: a copy is a throwaway position that costs no
    // undo (the optimistic play works on one and drops it).
    const TFreeCounts& Counts() const { return m_counts; }
    // A Zobrist hash of the present set, to place it in the table.
    std::uint64_t Hash() const { return m_hash; }
    // The present tiles of the same stack lower down: all of them, since a
    // tile below a present one cannot have gone yet.
    int HeightBelow(int index) const { return static_cast<int>(Below(index).size()); }
    const std::vector<int>& Below(int index) const { return m_position.Below(index); }
    // The present tiles next to this one in its row, on the side it blocks.
    int RowShielded(int index) const;
    // How deep a tile lies: the present tiles above it, and those on its
    // shorter side in its row.
    int Burial(int index) const;

    void Take(int index);
    void Restore(int index);

private:
    int RunLength(int index, int step) const;

    const TSolverPosition& m_position;
    TFreeCounts m_counts;
    std::vector<std::uint64_t> m_keys;
    std::uint64_t m_hash = 0;
};

// Calls visit(t) for each tile whose freedom depends on this one: below it
// in its stack, and beside it on either side.
template <typename TVisit>
void ForEachDependent(const TSolverPosition& position, int index, TVisit visit)
{
    for (const int other : position.Below(index)) {
        visit(other);
    }
    for (const int other : position.LeftTiles(index)) {
        visit(other);
    }
    for (const int other : position.RightTiles(index)) {
        visit(other);
    }
}
