// The table of positions proven unwinnable.
#include "board/solver_table.h"

#include <utility>

// The slot holding the set, or the free slot where it would go.
std::size_t TSolverTable::Slot(const TTileSet& present, std::uint64_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = static_cast<std::size_t>(hash) & mask;
    while (!m_slots[slot].Present.IsEmpty() &&
           !(m_slots[slot].Hash == hash && m_slots[slot].Present == present)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool TSolverTable::Contains(const TTileSet& present, std::uint64_t hash) const
{
    return !m_slots[Slot(present, hash)].Present.IsEmpty();
}

void TSolverTable::Insert(const TTileSet& present, std::uint64_t hash)
{
    if (present.IsEmpty()) {
        return;
    }
    // Kept at most half full, so probes stay short and a free slot always exists.
    if (2 * (m_count + 1) > m_slots.size()) {
        if (m_slots.size() >= MaxSlots) {
            return;
        }
        Grow();
    }
    TEntry& slot = m_slots[Slot(present, hash)];
    if (slot.Present.IsEmpty()) {
        slot = TEntry{present, hash};
        ++m_count;
    }
}

void TSolverTable::Grow()
{
    std::vector<TEntry> old(m_slots.size() * 2);
    std::swap(old, m_slots);
    for (const TEntry& entry : old) {
        if (!entry.Present.IsEmpty()) {
            m_slots[Slot(entry.Present, entry.Hash)] = entry;
        }
    }
}
