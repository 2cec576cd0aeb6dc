// The solver's conflicts: which committed pairings a lost line needs, so that
// a branch whose own pairing played no part skips its other pairings.
#include "solver/solver_search.h"

/*
 * Why the optimistic play's verdict needs only the pairings of the faces with
 * a free tile left stuck: a face whose tiles all went plays no further part,
 * and one whose stuck tiles are all covered cannot move however it pairs.
 * With the other faces' pairings dropped the easier game takes the same tiles
 * from the first position (every removal of the line so far is allowed there
 * too) and sticks on the same ones. So those pairings lose on their own.
 */
TTileSet TSolverSearch::StuckCommittedFaces() const
{
    TTileSet faces;
    (m_play.Present & m_play.Free).ForEach([&](int index) {
        const int face = m_faceOf[static_cast<std::size_t>(index)];
        if (m_committed.Contains(face)) {
            faces.Insert(face);
        }
    });
    return faces;
}

/*
 * The order graph's verdicts need only the pairings of faces with tiles left:
 * its edges join present tiles, and with more tiles present (as earlier in the
 * line) every edge it drew is still there.
 */
TTileSet TSolverSearch::CommittedFacesPresent() const
{
    TTileSet faces;
    m_committed.ForEach([&](int face) {
        if (PresentOf(face) > 0) {
            faces.Insert(face);
        }
    });
    return faces;
}

/*
 * The stuck faces of the play that just failed, less every one whose pairing
 * the failure does not need: dropping it, the play goes on and sticks again.
 * The pairings of the other committed faces are dropped first, so that each
 * step plays by exactly the pairings still kept (a drop frees tiles, and a
 * face passed over as covered could otherwise come free still bound).
 * Leaves m_partner as it found it.
 */
TTileSet TSolverSearch::ShrinkStuck()
{
    const TTileSet stuck = StuckCommittedFaces();
    TTileSet needed = stuck;
    const std::array<int, TileCount> partner = m_partner;
    m_committed.ForEach([&](int face) {
        if (!stuck.Contains(face)) {
            Unbind(face);
        }
    });
    stuck.ForEach([&](int face) {
        if (!CouldGoUnbound(face)) {
            // Unbound it still takes nothing: the play sticks as it is. Later
            // steps must play it unbound all the same.
            Unbind(face);
            needed.Erase(face);
            return;
        }
        const TFreeCounts play = m_play;
        const TTileSet opened = m_opened;
        const std::array<int, TilesPerFace> bound = PartnersOf(face);
        if (PlaysOnWithout(face)) {
            m_play = play;
            m_opened = opened;
            Rebind(face, bound);
        } else {
            needed.Erase(face);
        }
    });
    m_partner = partner;
    return needed;
}

// Whether a tile of this committed face could go in the stuck play with its
// pairing dropped: the face has lost a tile already, or has two free.
bool TSolverSearch::CouldGoUnbound(int face) const
{
    const TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
    return (entry.Tiles & m_play.Present) != entry.Tiles ||
           (entry.Tiles & m_play.Free).HasSeveral();
}

// The partners of the face's tiles in the play, as they stand, and back again.
std::array<int, TilesPerFace> TSolverSearch::PartnersOf(int face) const
{
    std::array<int, TilesPerFace> partners{};
    const TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
    for (std::size_t slot = 0; slot < partners.size(); ++slot) {
        partners[slot] = m_partner[static_cast<std::size_t>(entry.Members[slot])];
    }
    return partners;
}

void TSolverSearch::Rebind(int face, const std::array<int, TilesPerFace>& partners)
{
    const TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
    for (std::size_t slot = 0; slot < partners.size(); ++slot) {
        m_partner[static_cast<std::size_t>(entry.Members[slot])] = partners[slot];
    }
}

// What rules out the face's allowed pairings outside pairingsTried (a bit
// each): for those the optimistic play refuted, its stuck faces; for those
// the order graph ruled out, what it needs of the commits given (see ShrinkOrdered).
TTileSet TSolverSearch::ExclusionReason(int face, int pairingsTried, const TTileSet& ordered,
                                        const TTileSet& committed)
{
    const auto index = static_cast<std::size_t>(face);
    TTileSet why;
    const int excluded = m_faces[index].Allowed & ~pairingsTried;
    for (int pairing = 0; pairing < static_cast<int>(FacePairings.size()); ++pairing) {
        if ((excluded >> pairing & 1) == 0) {
            continue;
        }
        if ((m_refuted[index] >> pairing & 1) == 0) {
            why = why | ShrinkOrdered(ordered, committed, face, pairing);
            continue;
        }
        why = why | m_refuteReason[index][static_cast<std::size_t>(pairing)];
    }
    return why;
}

// Replaces each pairing derived since mark in the conflict by what forced it,
// latest first, so the conflict names only pairings committed before mark.
void TSolverSearch::ExplainDerived(std::size_t mark)
{
    for (std::size_t step = m_trail.size(); step > mark; --step) {
        const TStep& entry = m_trail[step - 1];
        if (entry.First != -1 || entry.Face < 0 || m_decided.Contains(entry.Face) ||
            !m_conflict.Contains(entry.Face)) {
            continue;
        }
        const auto face = static_cast<std::size_t>(entry.Face);
        if (!m_reasonKnown.Contains(entry.Face)) {
            const TReasonBasis& basis = m_reasonBasis[face];
            m_reason[face] =
                ExclusionReason(entry.Face, 1 << m_chosen[face], basis.Ordered, basis.Committed);
            m_reasonKnown.Insert(entry.Face);
        }
        m_conflict.Erase(entry.Face);
        m_conflict = m_conflict | m_reason[face];
    }
}

/*
 * Whether the order graph, drawn on the first position with these faces'
 * committed pairings bound, has a cycle or rules out the face's pairing
 * (face -1: a cycle only).
 */
bool TSolverSearch::OrderLosesFromStart(const TTileSet& faces, int face, int pairing)
{
    std::array<int, TileCount> partner{};
    partner.fill(-1);
    for (std::size_t index = 0; index < m_faces.size(); ++index) {
        const TSolverFace& entry = m_faces[index];
        if (entry.Size == 2 && m_position.CanPair(entry.Members[0], entry.Members[1])) {
            partner[static_cast<std::size_t>(entry.Members[0])] = entry.Members[1];
            partner[static_cast<std::size_t>(entry.Members[1])] = entry.Members[0];
        } else if (faces.Contains(static_cast<int>(index))) {
            for (int slot = 0; slot < TilesPerFace; ++slot) {
                partner[static_cast<std::size_t>(MemberAt(entry, m_chosen[index], slot))] =
                    MemberAt(entry, m_chosen[index], slot ^ 1);
            }
        }
    }
    m_startCycle = !m_startOrder.Build(m_position.AllTiles(), partner);
    if (m_startCycle) {
        return true;
    }
    return face >= 0 &&
           (ViablePairings(m_faces[static_cast<std::size_t>(face)], m_startOrder) >> pairing & 1) ==
               0;
}

/*
 * The faces of ordered (committed, with tiles left when the order graph gave
 * its verdict) whose pairings that verdict needs. The graph's edges join
 * present tiles, and with more tiles present, as on the first position, every
 * edge it drew is still there; should the verdict not hold there after all,
 * the whole of committed (every pairing then) stands as its reason.
 */
TTileSet TSolverSearch::ShrinkOrdered(const TTileSet& ordered, const TTileSet& committed, int face,
                                      int pairing)
{
    if (!OrderLosesFromStart(ordered, face, pairing)) {
        return committed;
    }
    TTileSet needed = OrderWitness(ordered, face, pairing);
    if (!OrderLosesFromStart(needed, face, pairing)) {
        needed = ordered;
    }
    const TTileSet candidates = needed;
    candidates.ForEach([&](int candidate) {
        needed.Erase(candidate);
        if (!OrderLosesFromStart(needed, face, pairing)) {
            needed.Insert(candidate);
        }
    });
    return needed;
}

/*
 * The faces of ordered whose bound pairs lie on what the order graph last
 * drawn from the first position found: a cycle, a path that makes one pair of
 * the pairing go before itself, or paths each way between its two pairs.
 * Stack edges need no pairing, and a row edge runs into or out of the bound
 * pair that draws it, so these bound pairs alone draw the same.
 */
TTileSet TSolverSearch::OrderWitness(const TTileSet& ordered, int face, int pairing) const
{
    std::vector<TTileSet> nodes;
    if (m_startCycle) {
        nodes = m_startOrder.Cycle();
    } else if (face >= 0) {
        const TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
        const auto firstPath = [&](std::initializer_list<std::pair<int, int>> ends) {
            for (const auto& [from, to] : ends) {
                std::vector<TTileSet> path =
                    m_startOrder.Path(MemberAt(entry, pairing, from), MemberAt(entry, pairing, to));
                if (!path.empty()) {
                    return path;
                }
            }
            return std::vector<TTileSet>{};
        };
        nodes = firstPath({{0, 1}, {1, 0}, {2, 3}, {3, 2}});
        if (nodes.empty()) {
            nodes = firstPath({{0, 2}, {0, 3}, {1, 2}, {1, 3}});
            const std::vector<TTileSet> back = firstPath({{2, 0}, {2, 1}, {3, 0}, {3, 1}});
            nodes.insert(nodes.end(), back.begin(), back.end());
        }
    }
    TTileSet faces;
    for (const TTileSet& node : nodes) {
        if (node.HasSeveral()) {
            node.ForEach([&](int index) {
                const int owner = m_faceOf[static_cast<std::size_t>(index)];
                if (ordered.Contains(owner)) {
                    faces.Insert(owner);
                }
            });
        }
    }
    return faces;
}
