// The solver's search: settling a position, branching on a face's pairings,
// and taking steps back.
#include <algorithm>
#include <bit>

#include "solver/solver_search.h"

TSolveOutcome TSolverSearch::Search()
{
    const std::size_t mark = m_trail.size();
    const auto lost = [&] {
        ExplainDerived(mark);
        m_learning.Learn(m_conflict, m_chosen);
        UndoTo(mark);
        return TSolveOutcome::Lost;
    };
    if (!Settle()) {
        return lost();
    }
    if (m_state.Present().IsEmpty()) {
        return TSolveOutcome::Won;
    }
    const TSolverKey key = Key();
    const std::uint64_t hash = Hash();
    if (m_lost.Contains(key, hash)) {
        m_conflict = m_committed;
        return lost();
    }
    if (IsOutOfBudget()) {
        return TSolveOutcome::OutOfBudget;
    }
    if (m_nodes >= m_runEnd) {
        return TSolveOutcome::Restart;
    }
    ++m_nodes;
    const TSolverChoice choice = Choose();
    const TSolveOutcome outcome = choice.Settled ? Search() : TryPairings(choice);
    if (outcome != TSolveOutcome::Lost) {
        return outcome;
    }
    m_lost.Insert(key, hash);
    return lost();
}

/*
 * Tries the chosen face's pairings in turn. A pairing that loses without the
 * face's own pairing in its conflict loses whatever the face does: the rest
 * are skipped. Otherwise the position's conflict gathers what every pairing
 * lost on, and what ruled out the ones never tried.
 */
TSolveOutcome TSolverSearch::TryPairings(const TSolverChoice& choice)
{
    if (choice.Face < 0) {
        m_conflict = m_committed; // nothing to play: every pairing so far
        return TSolveOutcome::Lost;
    }
    int tried = 0;
    for (int i = 0; i < choice.Count; ++i) {
        tried |= 1 << choice.Pairings[static_cast<std::size_t>(i)];
    }
    TTileSet conflict = ExclusionReason(choice.Face, tried, CommittedFacesPresent(), m_committed);
    for (int i = 0; i < choice.Count; ++i) {
        const std::size_t before = m_trail.size();
        Decide(choice.Face, choice.Pairings[static_cast<std::size_t>(i)]);
        const TSolveOutcome outcome = Search();
        if (outcome != TSolveOutcome::Lost) {
            return outcome;
        }
        UndoTo(before);
        if (!m_conflict.Contains(choice.Face)) {
            return TSolveOutcome::Lost;
        }
        m_conflict.Erase(choice.Face);
        conflict = conflict | m_conflict;
    }
    m_conflict = conflict;
    return TSolveOutcome::Lost;
}

// Takes every removal that needs no choice and settles every pairing that has
// no alternative left; false when the position is proven lost.
bool TSolverSearch::Settle()
{
    while (true) {
        while (TakeForced()) {
        }
        if (m_state.Present().IsEmpty()) {
            return true;
        }
        for (int index = 0; index < m_position.Size(); ++index) {
            m_partner[static_cast<std::size_t>(index)] =
                m_state.Present().Contains(index) ? Partner(index) : -1;
        }
        if (!m_order.Build(m_state.Present(), m_partner)) {
            m_conflict = ShrinkOrdered(CommittedFacesPresent(), m_committed, -1, -1);
            return false;
        }
        const int settled = Propagate();
        if (settled < 0) {
            return false;
        }
        if (settled == 0) {
            if (CanClearOptimistically(true)) {
                return true;
            }
            m_conflict = ShrinkStuck();
            return false;
        }
    }
}

// One sweep over the free tiles: a free tile whose partner is free goes with
// it, a face of four free tiles goes whole. True when anything was taken.
bool TSolverSearch::TakeForced()
{
    bool taken = false;
    const TTileSet free = m_state.Free();
    free.ForEach([&](int index) {
        if (!m_state.IsFree(index)) {
            return;
        }
        const int partner = Partner(index);
        if (partner >= 0) {
            if (m_state.IsFree(partner)) {
                TakePair(index, partner);
                taken = true;
            }
            return;
        }
        const TSolverFace& face = FaceOf(index);
        if (face.Quad >= 0 && face.Allowed != 0 && (face.Tiles & m_state.Free()) == face.Tiles) {
            // Any allowed pairing clears the four at once; take the first.
            const auto& slots =
                FacePairings[static_cast<std::size_t>(std::countr_zero(unsigned(face.Allowed)))];
            const auto member = [&](int slot) {
                return face
                    .Members[static_cast<std::size_t>(slots[static_cast<std::size_t>(slot)])];
            };
            TakePair(member(0), member(1));
            TakePair(member(2), member(3));
            taken = true;
        }
    });
    return taken;
}

void TSolverSearch::TakePair(int first, int second)
{
    const int face = m_faceOf[static_cast<std::size_t>(first)];
    const int pairing = m_pairing[static_cast<std::size_t>(face)];
    m_state.Take(first);
    m_state.Take(second);
    m_present[static_cast<std::size_t>(face)] -= 2;
    // With two tiles left the pairing is plain; keeping it would split transpositions.
    if (pairing >= 0) {
        SetPairing(face, -1);
    }
    m_trail.push_back(TStep{first, second, pairing >= 0 ? face : -1, pairing});
}

void TSolverSearch::Decide(int face, int pairing)
{
    Commit(face, pairing);
    m_decided.Insert(face);
}

void TSolverSearch::Derive(int face, int pairing)
{
    // What forced it was committed before it, never it itself.
    m_reasonBasis[static_cast<std::size_t>(face)] =
        TReasonBasis{CommittedFacesPresent(), m_committed};
    m_reasonKnown.Erase(face);
    Commit(face, pairing);
}

void TSolverSearch::Commit(int face, int pairing)
{
    SetPairing(face, pairing);
    m_commitAt[static_cast<std::size_t>(face)] = m_trail.size();
    m_trail.push_back(TStep{-1, -1, face, -1});
    m_committed.Insert(face);
    m_chosen[static_cast<std::size_t>(face)] = pairing;
}

// What the optimistic play rules out here stays ruled out in every position
// reached from here, so it is kept until the search steps back past this point.
void TSolverSearch::Refute(int face, int pairing, const TTileSet& why, int nogood)
{
    int& refuted = m_refuted[static_cast<std::size_t>(face)];
    m_trail.push_back(TStep{RefuteStep, nogood, face, refuted});
    refuted |= 1 << pairing;
    m_refuteReason[static_cast<std::size_t>(face)][static_cast<std::size_t>(pairing)] = why;
}

void TSolverSearch::SetPairing(int face, int pairing)
{
    const auto index = static_cast<std::size_t>(face);
    const int quad = m_faces[index].Quad;
    const auto key = [&](int value) {
        const int slot = 3 * quad + value;
        return m_pairingKeys[static_cast<std::size_t>(slot)];
    };
    const auto word = static_cast<std::size_t>(quad / 32);
    const int shift = 2 * (quad % 32);
    if (m_pairing[index] >= 0) {
        m_pairingHash ^= key(m_pairing[index]);
    }
    m_pairingBits[word] &= ~(std::uint64_t{3} << shift);
    if (pairing >= 0) {
        m_pairingHash ^= key(pairing);
        m_pairingBits[word] |= static_cast<std::uint64_t>(pairing + 1) << shift;
    }
    m_pairing[index] = pairing;
}

void TSolverSearch::UndoTo(std::size_t mark)
{
    while (m_trail.size() > mark) {
        const TStep step = m_trail.back();
        m_trail.pop_back();
        if (step.First == RefuteStep) {
            m_refuted[static_cast<std::size_t>(step.Face)] = step.Pairing;
            if (step.Second >= 0) {
                // The nogood may have held since before the step back: look again.
                m_recheckNogoods.push_back(static_cast<std::size_t>(step.Second));
            }
            continue;
        }
        if (step.First < 0) {
            SetPairing(step.Face, -1);
            m_committed.Erase(step.Face);
            m_decided.Erase(step.Face);
            continue;
        }
        m_state.Restore(step.Second);
        m_state.Restore(step.First);
        m_present[static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(step.First)])] += 2;
        if (step.Face >= 0) {
            SetPairing(step.Face, step.Pairing);
        }
    }
    m_nogoodHead = std::min(m_nogoodHead, mark);
}

bool TSolverSearch::IsOutOfBudget()
{
    if ((m_budget.MaxNodes != 0 && m_nodes >= m_budget.MaxNodes) ||
        m_budget.Stop.stop_requested()) {
        return true;
    }
    // A step settles the position and tries pairings: far dearer than reading the clock.
    return m_budget.MaxCpuTime.count() != 0 && TThreadCpuClock::now() >= m_deadline;
}

std::vector<TTilePair> TSolverSearch::Sequence() const
{
    std::vector<TTilePair> sequence;
    for (const TStep& step : m_trail) {
        if (step.First >= 0) {
            sequence.push_back(NumberedPair(step.First, step.Second));
        }
    }
    return sequence;
}

TTilePair TSolverSearch::NumberedPair(int first, int second) const
{
    const TTileNumber a = m_position.Tile(first).Number;
    const TTileNumber b = m_position.Tile(second).Number;
    return TTilePair{std::min(a, b), std::max(a, b)};
}
