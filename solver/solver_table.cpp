// The table of positions proven unwinnable.
#include "solver/solver_table.h"

#include <utility>

// The slot holding the key, or the free slot where it would go.
std::size_t TSolverTable::Slot(const TSolverKey& key, std::uint64_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = static_cast<std::size_t>(hash) & mask;
    while (!m_slots[slot].Key.Present.IsEmpty() &&
           !(m_slots[slot].Hash == hash && m_slots[slot].Key == key)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool TSolverTable::Contains(const TSolverKey& key, std::uint64_t hash) const
{
    return !m_slots[Slot(key, hash)].Key.Present.IsEmpty();
}

void TSolverTable::Insert(const TSolverKey& key, std::uint64_t hash)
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
    TEntry& slot = m_slots[Slot(key, hash)];
    if (slot.Key.Present.IsEmpty()) {
        slot = TEntry{key, hash};
        ++m_count;
    }
}

void TSolverTable::Grow()
{
    std::vector<TEntry> old(m_slots.size() * 2);
    std::swap(old, m_slots);
    for (const TEntry& entry : old) {
        if (!entry.Key.Present.IsEmpty()) {
            m_slots[Slot(entry.Key, entry.Hash)] = entry;
        }
    }
}
