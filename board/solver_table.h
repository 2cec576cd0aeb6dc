// The solver's memory of positions proven unwinnable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/solver_position.h"

// A search position: the present tiles, and for each face with four tiles
// left the pairing the search has settled on for it (two bits, 0 for none).
struct TSolverKey {
    TTileSet Present;
    std::array<std::uint64_t, 2> Pairings{};
    friend bool operator==(const TSolverKey&, const TSolverKey&) = default;
};

/*
 * Open addressing on the full key (nothing lossy, so a hit is always a true
 * proof). An empty present set marks a free slot: that position is won, never stored.
 * The table grows up to a fixed size; once full it simply forgets new entries,
 * which costs speed and never correctness.
 */
class TSolverTable {
public:
    bool Contains(const TSolverKey& key) const;
    void Insert(const TSolverKey& key);
    std::size_t Count() const { return m_count; }

private:
    static constexpr std::size_t InitialSlots = std::size_t{1} << 12;
    static constexpr std::size_t MaxSlots = std::size_t{1} << 20;

    std::size_t Slot(const TSolverKey& key) const;
    void Grow();

    std::vector<TSolverKey> m_slots = std::vector<TSolverKey>(InitialSlots);
    std::size_t m_count = 0;
};
