// The solver's memory of positions proven unwinnable, keyed by their present set.
#pragma once

#include <cstddef>
#include <vector>

#include "board/solver_position.h"

/*
 * Open addressing on the full set (no lossy keys, so a hit is always a true
 * proof). The empty set marks a free slot: it is a won position, never stored.
 * The table grows up to a fixed size; once full it simply forgets new entries,
 * which costs speed and never correctness.
 */
class TSolverTable {
public:
    bool Contains(const TTileSet& set) const;
    void Insert(const TTileSet& set);
    std::size_t Count() const { return m_count; }

private:
    static constexpr std::size_t InitialSlots = std::size_t{1} << 12;
    static constexpr std::size_t MaxSlots = std::size_t{1} << 21;

    std::size_t Slot(const TTileSet& set) const;
    void Grow();

    std::vector<TTileSet> m_slots = std::vector<TTileSet>(InitialSlots);
    std::size_t m_count = 0;
};
