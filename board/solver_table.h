// The solver's memory of positions proven unwinnable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/solver_position.h"

/*
 * Open addressing on the whole present set (nothing lossy, so a hit is always
 * a true proof); the caller's hash only picks the slot. An empty set marks a
 * free slot: that position is won, never stored. The table grows up to a
 * fixed size; once full it forgets new entries, which costs speed, never
 * correctness.
 */
class TSolverTable {
public:
    bool Contains(const TTileSet& present, std::uint64_t hash) const;
    void Insert(const TTileSet& present, std::uint64_t hash);
    std::size_t Count() const { return m_count; }

private:
    static constexpr std::size_t InitialSlots = std::size_t{1} << 12;
    static constexpr std::size_t MaxSlots = std::size_t{1} << 21;

    struct TEntry {
        TTileSet Present;
        std::uint64_t Hash = 0;
    };

    std::size_t Slot(const TTileSet& present, std::uint64_t hash) const;
    void Grow();

    std::vector<TEntry> m_slots = std::vector<TEntry>(InitialSlots);
    std::size_t m_count = 0;
};
