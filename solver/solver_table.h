// The solver's memory of positions proven unwinnable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/solver_position.h"

// A search position: the present tiles, and the pairing the search has
// settled on for each face that still has all four (two bits a face, 0 for none).
struct TSolverKey {
    TTileSet Present;
    std::array<std::uint64_t, 2> Pairings{};
    friend bool operator==(const TSolverKey&, const TSolverKey&) = default;
};

/*
 * Open addressing on the whole key (nothing lossy, so a hit is always a true
 * proof); the caller's hash only picks the slot. An empty set marks a free
 * slot: that position is won, never stored. The table grows up to a fixed
 * size; once full it forgets new entries, which costs speed, never correctness.
 */
class TSolverTable {
public:
    bool Contains(const TSolverKey& key, std::uint64_t hash) const;
    void Insert(const TSolverKey& key, std::uint64_t hash);
    std::size_t Count() const { return m_count; }

private:
    static constexpr std::size_t InitialSlots = std::size_t{1} << 12;
    static constexpr std::size_t MaxSlots = std::size_t{1} << 20;

    struct TEntry {
        TSolverKey Key;
        std::uint64_t Hash = 0;
    };

    std::size_t Slot(const TSolverKey& key, std::uint64_t hash) const;
    void Grow();

    std::vector<TEntry> m_slots = std::vector<TEntry>(InitialSlots);
    std::size_t m_count = 0;
};
