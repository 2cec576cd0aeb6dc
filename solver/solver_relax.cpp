// The solver's optimistic play: a quick proof that a position is lost when
// even a much easier game could not clear it.
#include "solver/solver_search.h"

/*
 * The easier game takes single tiles. A tile bound to a partner may go when
 * the partner is free or gone; a tile of a face still open (four left, no
 * pairing settled) may go when another tile of its face is free or gone.
 * Every real line's removal is allowed here too (its pair is free together),
 * and removing tiles never blocks another, so if this game cannot clear the
 * board by taking whatever it may, no real line can.
 *
 * The play works on a copy of the position's counts and drops it at the end:
 * copying a few hundred bytes is far cheaper than taking every tile back.
 */
bool TSolverSearch::CanClearOptimistically(bool record)
{
    m_opened = TTileSet{};
    if (record) {
        m_mates.fill(-1);
        m_snapshotFaces = TTileSet{};
        m_needToFree.fill(TTileSet{});
        for (auto& side : m_sideNeeds) {
            side.fill(TTileSet{});
        }
    }
    m_play = m_state.Counts();
    // Present tiles still waiting for a partner or a face-mate; at none the rest
    // all go, since a board with tiles always has a free one.
    return PlayOn(m_play.Present.Count(), record);
}

bool TSolverSearch::PlayOn(int waiting, bool record, int untilGone)
{
    int faceLeft =
        untilGone < 0
            ? -1
            : (m_faces[static_cast<std::size_t>(untilGone)].Tiles & m_play.Present).Count();
    m_work.clear();
    m_play.Free.ForEach([&](int index) { m_work.push_back(index); });
    // A recorded play goes on to the last tile, so that it knows what each tile
    // needed, and takes tiles in the order they came free, so that those needs
    // come from the shortest way to each; the other plays dig deep first.
    std::size_t head = 0;
    while (head < m_work.size() && (waiting > 0 || record) && faceLeft != 0) {
        int index = 0;
        if (record) {
            index = m_work[head++];
        } else {
            index = m_work.back();
            m_work.pop_back();
        }
        if (!m_play.IsFree(index) || !MayGoOptimistically(index)) {
            continue;
        }
        if (record) {
            m_mates[static_cast<std::size_t>(index)] = MatesFreeOrGone(index);
            KeepSnapshot(index);
            RecordNeeds(index);
        }
        waiting -= Released(index);
        faceLeft -= m_faceOf[static_cast<std::size_t>(index)] == untilGone ? 1 : 0;
        m_play.Take(m_position, index, [&](int freed) {
            if (record) {
                RecordFreed(freed);
            }
            m_work.push_back(freed);
        });
        WakeAfter(index);
    }
    return waiting == 0 || faceLeft == 0;
}

/*
 * After a play that stuck: whether it clears the board once this face's
 * pairing is dropped. The easier game only gains moves as tiles go, so where
 * it ends does not depend on the order of its moves: going on from where it
 * stuck ends where a play from the start without the pairing would.
 */
bool TSolverSearch::PlaysOnWithout(int face)
{
    Unbind(face);
    return PlayOn(WaitingNow(), false);
}

// Drops the face's pairing from the play: it is open, and opened once a tile has gone.
void TSolverSearch::Unbind(int face)
{
    const TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
    bool opened = false;
    for (const int member : entry.Members) {
        m_partner[static_cast<std::size_t>(member)] = -1;
        opened = opened || !m_play.Present.Contains(member);
    }
    if (opened) {
        m_opened.Insert(face);
    } else {
        m_opened.Erase(face);
    }
}

// The present tiles still waiting: bound to a present partner, or of a face not yet opened.
int TSolverSearch::WaitingNow() const
{
    int waiting = 0;
    m_play.Present.ForEach([&](int index) {
        const int partner = m_partner[static_cast<std::size_t>(index)];
        const bool bound = partner >= 0 && m_play.Present.Contains(partner);
        const bool closed =
            partner < 0 && !m_opened.Contains(m_faceOf[static_cast<std::size_t>(index)]);
        waiting += bound || closed ? 1 : 0;
    });
    return waiting;
}

/*
 * The recorded play as it stood before each open face's first tile went.
 * Until then the play never looked at how that face pairs, so a probe of one
 * of its pairings can go on from there instead of from the start. Going on
 * from any state with more tiles gone than the position's only ever takes
 * more (the easier game gains moves as tiles go), so a probe that sticks from
 * a snapshot sticks from the position too, whatever was settled since.
 */
void TSolverSearch::KeepSnapshot(int index)
{
    const int face = m_faceOf[static_cast<std::size_t>(index)];
    if (m_partner[static_cast<std::size_t>(index)] >= 0 || m_opened.Contains(face) ||
        m_snapshotFaces.Contains(face)) {
        return;
    }
    m_snapshots[static_cast<std::size_t>(face)] = TPlaySnapshot{m_play, m_opened};
    m_snapshotFaces.Insert(face);
}

/*
 * Whether the optimistic play clears the board with the face's pairing bound
 * in m_partner: from the face's snapshot when there is one, and only until
 * the face's last tile goes. From then on the pairing binds nothing, and every
 * move made so far was one the recorded play allows too, so the rest is that
 * play's game, which cleared the board from wherever it stood.
 */
bool TSolverSearch::CanClearWithFaceBound(int face)
{
    if (!m_snapshotFaces.Contains(face)) {
        return CanClearOptimistically(false);
    }
    const TPlaySnapshot& snapshot = m_snapshots[static_cast<std::size_t>(face)];
    m_play = snapshot.Play;
    m_opened = snapshot.Opened;
    // It ends when the face has gone or nothing more can go: what else waits does not matter.
    return PlayOn(m_play.Present.Count(), false, face);
}

/*
 * What the recorded play needed gone before it could take this tile: what
 * freed it, and what freed the tile that let it go (its partner; or for a
 * tile of an open face, the free face-mate or the face's tile already taken
 * that needed least). Each tile it still holds down learns, on its side,
 * that it needs this one and all of that.
 */
void TSolverSearch::RecordNeeds(int index)
{
    const auto tile = static_cast<std::size_t>(index);
    TTileSet need = m_needToFree[tile];
    need.Insert(index);
    const int partner = m_partner[tile];
    if (partner >= 0) {
        need = need | m_needToFree[static_cast<std::size_t>(partner)];
    } else {
        const TSolverFace& face = FaceOf(index);
        TTileSet least;
        int leastCount = TileCount + 1;
        for (const int mate : face.Members) {
            const auto at = static_cast<std::size_t>(mate);
            const bool free = m_play.IsFree(mate);
            if (mate == index || (!free && m_play.Present.Contains(mate))) {
                continue;
            }
            const TTileSet& mateNeeds = free ? m_needToFree[at] : m_needToTake[at];
            if (mateNeeds.Count() < leastCount) {
                least = mateNeeds;
                leastCount = mateNeeds.Count();
            }
        }
        need = need | least;
    }
    m_needToTake[tile] = need;
    for (const TDependent& dependent : m_position.Dependents(index)) {
        if (m_play.Present.Contains(dependent.Tile) && !m_play.IsFree(dependent.Tile)) {
            TTileSet& needs = m_sideNeeds[static_cast<std::size_t>(dependent.Side)][dependent.Tile];
            needs = needs | need;
        }
    }
}

// A tile the recorded play just freed needs what went from above it, and
// from the side that cleared with less.
void TSolverSearch::RecordFreed(int index)
{
    const auto tile = static_cast<std::size_t>(index);
    const TTileSet& left = m_sideNeeds[1][tile];
    const TTileSet& right = m_sideNeeds[2][tile];
    const bool leftClear = m_play.Blocks[1][tile] == 0;
    const bool rightClear = m_play.Blocks[2][tile] == 0;
    const bool byLeft = leftClear && (!rightClear || left.Count() <= right.Count());
    m_needToFree[tile] = m_sideNeeds[0][tile] | (byLeft ? left : right);
}

/*
 * Whether the recorded play shows that the board still clears with this
 * pairing settled. A pair can go once both its tiles are free, so it is enough
 * that neither pair needs one of its own tiles gone to free the other, and
 * that the two pairs do not each need a tile of the other: then one pair goes
 * by what freed it in the recorded play, the other after it, and once the
 * face is gone the rest is the recorded play's game, which clears the board.
 * Should a face have settled since the play was recorded, this (like a probe
 * from a snapshot) can only err towards keeping a pairing, never refute one.
 */
bool TSolverSearch::RecordedPlayCertifies(const TSolverFace& face, int pairing) const
{
    std::array<int, TilesPerFace> tiles{};
    for (int slot = 0; slot < TilesPerFace; ++slot) {
        tiles[static_cast<std::size_t>(slot)] = MemberAt(face, pairing, slot);
        if (m_mates[static_cast<std::size_t>(tiles[static_cast<std::size_t>(slot)])] < 0) {
            return false; // the recorded play never took it
        }
    }
    const auto needs = [&](int first) {
        return m_needToFree[static_cast<std::size_t>(tiles[static_cast<std::size_t>(first)])] |
               m_needToFree[static_cast<std::size_t>(tiles[static_cast<std::size_t>(first) + 1])];
    };
    const auto holdsEither = [&](const TTileSet& set, int first) {
        return set.Contains(tiles[static_cast<std::size_t>(first)]) ||
               set.Contains(tiles[static_cast<std::size_t>(first) + 1]);
    };
    const TTileSet first = needs(0);
    const TTileSet second = needs(2);
    return !holdsEither(first, 0) && !holdsEither(second, 2) &&
           (!holdsEither(first, 2) || !holdsEither(second, 0));
}

// How many tiles stop waiting when this one goes: itself and its partner, or
// its whole face the first time an open face loses a tile.
int TSolverSearch::Released(int index) const
{
    const int partner = m_partner[static_cast<std::size_t>(index)];
    if (partner >= 0) {
        return m_play.Present.Contains(partner) ? 2 : 0;
    }
    const auto face = static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)]);
    if (m_opened.Contains(static_cast<int>(face))) {
        return 0;
    }
    int present = 0;
    for (const int member : m_faces[face].Members) {
        present += m_play.Present.Contains(member) ? 1 : 0;
    }
    return present;
}

// Queues whatever this removal may have let go next, besides the tiles it freed.
void TSolverSearch::WakeAfter(int index)
{
    const auto face = static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)]);
    const int partner = m_partner[static_cast<std::size_t>(index)];
    if (partner >= 0) {
        m_work.push_back(partner);
    } else if (!m_opened.Contains(static_cast<int>(face))) {
        // Opening the face lets its free tiles go; those freed later are queued as they come free.
        m_opened.Insert(static_cast<int>(face));
        (m_faces[face].Tiles & m_play.Free).ForEach([&](int other) { m_work.push_back(other); });
    }
}

// A bit per place in the face's Members of the other tiles free or gone.
int TSolverSearch::MatesFreeOrGone(int index) const
{
    const TSolverFace& face = FaceOf(index);
    int mask = 0;
    for (int slot = 0; slot < TilesPerFace; ++slot) {
        const int member = face.Members[static_cast<std::size_t>(slot)];
        if (member != index && (!m_play.Present.Contains(member) || m_play.IsFree(member))) {
            mask |= 1 << slot;
        }
    }
    return mask;
}

/*
 * Whether the optimistic play recorded last would also have been allowed with
 * this pairing settled: each tile of the face went while its partner was free
 * or gone, and of each pair at least one went (the other then waits for
 * nothing). Then that play clears the board with the pairing too.
 */
bool TSolverSearch::RecordedPlayAllows(const TSolverFace& face, int pairing) const
{
    for (int slot = 0; slot < TilesPerFace; slot += 2) {
        const auto at = [&](int k) {
            const int member = slot + k;
            return static_cast<std::size_t>(
                FacePairings[static_cast<std::size_t>(pairing)][static_cast<std::size_t>(member)]);
        };
        const int maskA = m_mates[static_cast<std::size_t>(face.Members[at(0)])];
        const int maskB = m_mates[static_cast<std::size_t>(face.Members[at(1)])];
        const bool wentA = maskA >= 0;
        const bool wentB = maskB >= 0;
        if ((!wentA && !wentB) || (wentA && (maskA >> at(1) & 1) == 0) ||
            (wentB && (maskB >> at(0) & 1) == 0)) {
            return false;
        }
    }
    return true;
}

bool TSolverSearch::MayGoOptimistically(int index) const
{
    const int partner = m_partner[static_cast<std::size_t>(index)];
    if (partner >= 0) {
        return !m_play.Present.Contains(partner) || m_play.IsFree(partner);
    }
    const auto face = static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)]);
    return m_opened.Contains(static_cast<int>(face)) ||
           (m_faces[face].Tiles & m_play.Free).HasSeveral();
}
