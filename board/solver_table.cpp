// The table of positions proven unwinnable.
#include "board/solver_table.h"

#include <cstdint>
#include <utility>

namespace {

std::uint64_t Mix(std::uint64_t value)
{
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9ULL;
    value ^= value >> 27;
    value *= 0x94d049bb133111ebULL;
    value ^= value >> 31;
    return value;
}

std::uint64_t Hash(const TSolverKey& key)
{
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL;
    for (const std::uint64_t word : key.Present.Words) {
        hash = Mix(hash ^ word);
    }
    for (const std::uint64_t word : key.Pairings) {
        hash = Mix(hash ^ word);
    }
    return hash;
}

} // namespace

// The slot holding the key, or the free slot where it would go.
std::size_t TSolverTable::Slot(const TSolverKey& key) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = static_cast<std::size_t>(Hash(key)) & mask;
    while (!m_slots[slot].Present.IsEmpty() && !(m_slots[slot] == key)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool TSolverTable::Contains(const TSolverKey& key) const
{
    return !m_slots[Slot(key)].Present.IsEmpty();
}

void TSolverTable::Insert(const TSolverKey& key)
{
    if (key.Present.IsEmpty()) {
        return;
    }
    // Kept at most half full, so probes stay short and a free slot always exists.
    if (2 * (m_count + 1) > m_slots.size()) {
        if (m_slots.size() >= MaxSlots) {
            return;
        }
        Grow();
    }
    TSolverKey& slot = m_slots[Slot(key)];
    if (slot.Present.IsEmpty()) {
        slot = key;
        ++m_count;
    }
}

void TSolverTable::Grow()
{
    std::vector<TSolverKey> old(m_slots.size() * 2);
    std::swap(old, m_slots);
    for (const TSolverKey& key : old) {
        if (!key.Present.IsEmpty()) {
            m_slots[Slot(key)] = key;
        }
    }
}
