// The solver's optimistic play: a quick proof that a position is lost when
// even a much easier game could not clear it.
#include "board/solver_search.h"

/*
 * The easier game takes single tiles. A tile bound to a partner may go when
 * the partner is free or gone; a tile of a face still open (four left, no
 * pairing settled) may go when another tile of its face is free or gone.
 * Every real line's removal is allowed here too (its pair is free together),
 * and removing tiles never blocks another, so if this game cannot clear the
 * board by taking whatever it may, no real line can.
 */
bool TSolverSearch::CanClearOptimistically()
{
    m_opened.assign(m_faces.size(), false);
    m_work.clear();
    m_state.Free().ForEach([&](int index) { m_work.push_back(index); });
    std::size_t count = 0;
    while (!m_work.empty()) {
        const int index = m_work.back();
        m_work.pop_back();
        if (!m_state.IsFree(index) || !MayGoOptimistically(index)) {
            continue;
        }
        m_state.Take(index);
        m_taken[count++] = index;
        const auto face = static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)]);
        const int partner = m_partner[static_cast<std::size_t>(index)];
        // Whatever this removal may have let go next.
        m_state.ForEachDependent(index, [&](int other) { m_work.push_back(other); });
        if (partner >= 0) {
            m_work.push_back(partner);
        } else {
            m_opened[face] = true;
            (m_faces[face].Tiles & m_state.Free()).ForEach([&](int other) {
                m_work.push_back(other);
            });
        }
    }
    const bool cleared = m_state.Present().IsEmpty();
    while (count > 0) {
        m_state.Restore(m_taken[--count]);
    }
    return cleared;
}

bool TSolverSearch::MayGoOptimistically(int index) const
{
    const int partner = m_partner[static_cast<std::size_t>(index)];
    if (partner >= 0) {
        return !m_state.Present().Contains(partner) || m_state.IsFree(partner);
    }
    const auto face = static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)]);
    return m_opened[face] || (m_faces[face].Tiles & m_state.Free()).HasSeveral();
}
