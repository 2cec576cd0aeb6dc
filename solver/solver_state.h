// The solver's running position: the present and free tiles, kept up to date
// tile by tile as the search takes tiles out and puts them back.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/solver_position.h"

class TSolverState {
public:
    explicit TSolverState(const TSolverPosition& position);

    const TTileSet& Present() const { return m_present; }
    const TTileSet& Free() const { return m_free; }
    bool IsFree(int index) const { return m_free.Contains(index); }
    // A Zobrist hash of the present set, to place it in the table.
    std::uint64_t Hash() const { return m_hash; }
    // The present tiles of the same stack lower down: all of them, since a
    // tile below a present one cannot have gone yet.
    int HeightBelow(int index) const { return static_cast<int>(Links(index).Below.size()); }
    const std::vector<int>& Below(int index) const { return Links(index).Below; }
    // The present tiles next to this one in its row, on the side it blocks.
    int RowShielded(int index) const;
    // How deep a tile lies: the present tiles above it, and those on its
    // shorter side in its row.
    int Burial(int index) const;

    // Calls visit(t) for each tile whose freedom depends on this one.
    template <typename TVisit> void ForEachDependent(int index, TVisit visit) const
    {
        const TLinks& links = Links(index);
        for (const std::vector<int>* list : {&links.Below, &links.Left, &links.Right}) {
            for (const int other : *list) {
                visit(other);
            }
        }
    }

    void Take(int index);
    void Restore(int index);

private:
    // The tiles whose freedom depends on this one: below it in its stack, and
    // beside it on either side.
    struct TLinks {
        std::vector<int> Below;
        std::vector<int> Left;
        std::vector<int> Right;
    };
    // How many present tiles stand above, to the left and to the right.
    struct TCounts {
        std::uint8_t Above = 0;
        std::uint8_t Left = 0;
        std::uint8_t Right = 0;
    };

    const TLinks& Links(int index) const { return m_links[static_cast<std::size_t>(index)]; }
    TCounts& Counts(int index) { return m_counts[static_cast<std::size_t>(index)]; }
    void Refresh(int index);
    int RunLength(int index, int step) const;

    const TSolverPosition& m_position;
    std::vector<TLinks> m_links;
    std::vector<TCounts> m_counts;
    std::vector<std::uint64_t> m_keys;
    TTileSet m_present;
    TTileSet m_free;
    std::uint64_t m_hash = 0;
};
