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
    std::array<int, TileCount> taken{};
    std::size_t count = 0;
    std::vector<bool>& opened = m_opened;
    opened.assign(m_faces.size(), false);
    for (bool progress = true; progress;) {
        progress = false;
        const TTileSet free = m_state.Free();
        free.ForEach([&](int index) {
            const int partner = m_partner[static_cast<std::size_t>(index)];
            const auto face = static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)]);
            const bool mayGo =
                partner >= 0 ? !m_state.Present().Contains(partner) || m_state.IsFree(partner)
                             : opened[face] || (m_faces[face].Tiles & m_state.Free()).HasSeveral();
            if (mayGo) {
                m_state.Take(index);
                taken[count++] = index;
                opened[face] = partner < 0;
                progress = true;
            }
        });
    }
    const bool cleared = m_state.Present().IsEmpty();
    while (count > 0) {
        m_state.Restore(taken[--count]);
    }
    return cleared;
}
