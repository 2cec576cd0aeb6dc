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

std::uint64_t Hash(const TTileSet& set)
{
    return Mix(set.Words[0] ^ Mix(set.Words[1] ^ Mix(set.Words[2] + 0x9e3779b97f4a7c15ULL)));
}

} // namespace

// The slot holding the set, or the free slot where it would go.
std::size_t TSolverTable::Slot(const TTileSet& set) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = static_cast<std::size_t>(Hash(set)) & mask;
    while (!m_slots[slot].IsEmpty() && !(m_slots[slot] == set)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool TSolverTable::Contains(const TTileSet& set) const
{
    return !m_slots[Slot(set)].IsEmpty();
}

void TSolverTable::Insert(const TTileSet& set)
{
    if (set.IsEmpty()) {
        return;
    }
    // Kept at most half full, so probes stay short and a free slot always exists.
    if (2 * (m_count + 1) > m_slots.size()) {
        if (m_slots.size() >= MaxSlots) {
            return;
        }
        Grow();
    }
    TTileSet& slot = m_slots[Slot(set)];
    if (slot.IsEmpty()) {
        slot = set;
        ++m_count;
    }
}

void TSolverTable::Grow()
{
    std::vector<TTileSet> old(m_slots.size() * 2);
    std::swap(old, m_slots);
    for (const TTileSet& set : old) {
        if (!set.IsEmpty()) {
            m_slots[Slot(set)] = set;
        }
    }
}
