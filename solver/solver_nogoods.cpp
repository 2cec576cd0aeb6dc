// The solver's nogoods at work: each watches two of its pairings, so that
// only a commitment to a watched one makes it look whether it now refutes a
// pairing or loses the position, as a whole scan would find.
#include "solver/solver_search.h"

// Whether the nogood's pairing at slot holds: its face is committed to it.
bool TSolverSearch::Holds(const TSolverNogood& nogood, int slot) const
{
    const int face = nogood.Faces[static_cast<std::size_t>(slot)];
    return m_committed.Contains(face) && m_chosen[static_cast<std::size_t>(face)] ==
                                             nogood.Pairings[static_cast<std::size_t>(slot)];
}

/*
 * With every pairing of the nogood holding but the one at slot: when that
 * one holds too, the position loses (false, with the nogood's faces as the
 * conflict); when its face is still open, that pairing is refuted. A face
 * committed otherwise, or cleared whole without a pairing (which fits any),
 * leaves nothing to say.
 */
bool TSolverSearch::Enforce(std::size_t nogoodIndex, int slot)
{
    const TSolverNogood& nogood = m_learning.At(nogoodIndex);
    const int face = nogood.Faces[static_cast<std::size_t>(slot)];
    const int pairing = nogood.Pairings[static_cast<std::size_t>(slot)];
    const auto index = static_cast<std::size_t>(face);
    TTileSet why;
    for (int other = 0; other < nogood.Size; ++other) {
        if (other != slot) {
            why.Insert(nogood.Faces[static_cast<std::size_t>(other)]);
        }
    }
    if (m_committed.Contains(face)) {
        if (m_chosen[index] != pairing) {
            return true;
        }
        why.Insert(face);
        m_conflict = why;
        return false;
    }
    if (m_pairing[index] < 0 && PresentOf(face) == TilesPerFace &&
        (m_refuted[index] >> pairing & 1) == 0) {
        Refute(face, pairing, why, static_cast<int>(nogoodIndex));
    }
    return true;
}

// A nogood looked at whole: Enforce when all its pairings hold but one at most.
bool TSolverSearch::Check(std::size_t index)
{
    const TSolverNogood& nogood = m_learning.At(index);
    int loose = -1;
    for (int slot = 0; slot < nogood.Size; ++slot) {
        if (Holds(nogood, slot)) {
            continue;
        }
        if (loose >= 0) {
            return true;
        }
        loose = slot;
    }
    return Enforce(index, loose < 0 ? 0 : loose); // all holding: any slot names the loss
}

/*
 * Gives a nogood its two watches, so that it needs a look again only when a
 * watched pairing comes to hold: two slots that do not hold, or the one that
 * does not and the one committed last of those that do. When the one that
 * does not is a face committed otherwise after that, a step back could undo
 * it alone and leave the nogood one short of firing with no watch passed:
 * false, and it waits.
 */
bool TSolverSearch::PlaceWatches(std::size_t index)
{
    const TSolverNogood& nogood = m_learning.At(index);
    int loose = -1;
    int otherLoose = -1;
    int latest = -1;
    for (int slot = 0; slot < nogood.Size; ++slot) {
        const auto face = static_cast<std::size_t>(nogood.Faces[static_cast<std::size_t>(slot)]);
        if (!Holds(nogood, slot)) {
            (loose < 0 ? loose : otherLoose) = slot;
        } else if (latest < 0 ||
                   m_commitAt[face] > m_commitAt[nogood.Faces[static_cast<std::size_t>(latest)]]) {
            latest = slot;
        }
    }
    if (loose < 0) {
        return false;
    }
    if (otherLoose >= 0) {
        m_learning.Watch(index, loose, otherLoose);
        return true;
    }
    const int face = nogood.Faces[static_cast<std::size_t>(loose)];
    if (m_committed.Contains(face) &&
        m_commitAt[static_cast<std::size_t>(face)] >
            m_commitAt[nogood.Faces[static_cast<std::size_t>(latest)]]) {
        return false;
    }
    m_learning.Watch(index, loose, latest);
    return true;
}

// Looks at the nogoods watching the pairing face was just committed to: each
// moves that watch to a slot that does not hold, or else is enforced.
bool TSolverSearch::VisitWatchers(int face)
{
    const int pairing = m_chosen[static_cast<std::size_t>(face)];
    std::vector<int>& watchers = m_learning.Watchers(face, pairing);
    std::size_t kept = 0;
    bool holds = true;
    for (std::size_t at = 0; at < watchers.size(); ++at) {
        const int index = watchers[at];
        TSolverNogood& nogood = m_learning.At(static_cast<std::size_t>(index));
        if (!holds) {
            watchers[kept++] = index;
            continue;
        }
        const int mine = nogood.Faces[nogood.Watched[0]] == face ? 0 : 1;
        const int other = nogood.Watched[static_cast<std::size_t>(1 - mine)];
        int moved = -1;
        for (int slot = 0; slot < nogood.Size && moved < 0; ++slot) {
            if (slot != nogood.Watched[0] && slot != nogood.Watched[1] && !Holds(nogood, slot)) {
                moved = slot;
            }
        }
        if (moved >= 0) {
            nogood.Watched[static_cast<std::size_t>(mine)] = static_cast<std::uint8_t>(moved);
            const auto slot = static_cast<std::size_t>(moved);
            m_learning.Watchers(nogood.Faces[slot], nogood.Pairings[slot]).push_back(index);
            continue;
        }
        watchers[kept++] = index;
        holds = Enforce(static_cast<std::size_t>(index), other);
    }
    watchers.resize(kept);
    return holds;
}

/*
 * Brings the nogoods up to date with the trail: new ones are placed and
 * checked whole, then each commitment not yet looked at visits its watchers.
 * False when one of them loses here (m_conflict holds its faces).
 */
bool TSolverSearch::ApplyNogoods()
{
    for (; m_learned < m_learning.Count(); ++m_learned) {
        m_waitingNogoods.push_back(m_learned);
    }
    std::size_t kept = 0;
    bool holds = true;
    for (const std::size_t index : m_waitingNogoods) {
        if (!holds || m_learning.At(index).Size == 1 || !PlaceWatches(index)) {
            m_waitingNogoods[kept++] = index;
        }
        holds = holds && Check(index);
    }
    m_waitingNogoods.resize(kept);
    for (const std::size_t index : m_recheckNogoods) {
        holds = holds && Check(index);
    }
    m_recheckNogoods.clear();
    if (!holds) {
        return false;
    }
    for (; m_nogoodHead < m_trail.size(); ++m_nogoodHead) {
        const TStep step = m_trail[m_nogoodHead];
        if (step.First == -1 && !VisitWatchers(step.Face)) {
            return false;
        }
    }
    return true;
}
