// The solver: a few hundred random games first, then a search over how each
// face's tiles pair up, with every removal that needs no choice taken at once,
// an order graph and an optimistic play that prove lines lost early, restarts
// with shuffled preferences, a memory of positions proven lost, and what each
// loss teaches: the pairings it needed (solver_conflict.cpp).
//
// A random game only ever removes a free pair of one face, so a game that
// empties the board is a winning line as it stands; a game that gets stuck
// proves nothing and leaves nothing behind.
//
// Why this is sound and complete. Taking tiles away never makes another tile
// less free. So once it is fixed which tile goes with which, playing any free
// pair of them loses nothing: in a winning line, moving that pair to the
// front keeps every later pair free. The only choices are therefore how each
// face that still has four tiles splits into two pairs; the search branches
// on one such face at a time over its three pairings, which covers every
// winning line. A face whose remaining tiles are all free is cleared at once
// in any pairing, by the same argument. A pairing is ruled out only when the
// order graph (solver_order.h) shows its pairs could never be removed (a tile
// above another must go first, bound tiles go together, and a cycle in "must
// go first" has no order), or the optimistic play (solver_relax.cpp) cannot
// clear the board with it. The table of lost positions is keyed on the present
// tiles and the pairings settled so far, and only holds what a finished search
// proved. A restart abandons an unfinished search but keeps the table (what it
// learned), and nothing it did not finish is stored, so the runs add up to a
// complete search; Undecided comes only from the budget (nodes, CPU time of
// the thread, or a stop request). A loss's conflict names committed pairings
// that lose together from the first position (each piece is checked there,
// or follows from pieces that are), so skipping the other pairings of a face
// outside it, and refuting a pairing by a learned nogood, cut no winning
// line. The optimistic play runs on a copy of the counts and drops it, so it
// leaves the position exactly as it found it.
// Every pair in a returned line was free at its turn.
#include "solver/solver.h"

#include <stdexcept>

#include "solver/solver_search.h"
#include "solver/split_mix.h"

namespace {

// A run of the search may expand this many nodes times its term of the Luby sequence.
constexpr std::uint64_t RunUnit = 256;
constexpr int NoiseRange = 20;
// Random games before the search; each counts as a node of the budget.
constexpr int RandomGames = 200;

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ... for run 1, 2, ...
std::uint64_t Luby(std::uint64_t run)
{
    std::uint64_t size = 1;
    while (size < run + 1) {
        size = 2 * size + 1;
    }
    while (size > 1) {
        size /= 2;
        if (run > size) {
            run -= size;
        } else if (run == size) {
            return (size + 1) / 2;
        }
    }
    return 1;
}

int AllowedPairings(const TSolverPosition& position, const TSolverFace& face)
{
    int allowed = 0;
    for (std::size_t pairing = 0; pairing < FacePairings.size(); ++pairing) {
        const auto member = [&](std::size_t slot) {
            return face.Members[static_cast<std::size_t>(FacePairings[pairing][slot])];
        };
        if (position.CanPair(member(0), member(1)) && position.CanPair(member(2), member(3))) {
            allowed |= 1 << pairing;
        }
    }
    return allowed;
}

} // namespace

TSolverSearch::TSolverSearch(const TSolverPosition& position, const TSolveBudget& budget)
    : m_position(position), m_budget(budget),
      m_deadline(TThreadCpuClock::now() + budget.MaxCpuTime), m_state(position), m_order(position),
      m_startOrder(position)
{
    std::array<int, 256> compact{};
    compact.fill(-1);
    for (int index = 0; index < position.Size(); ++index) {
        int& face = compact[position.Tile(index).Face];
        if (face < 0) {
            face = static_cast<int>(m_faces.size());
            m_faces.emplace_back();
        }
        TSolverFace& entry = m_faces[static_cast<std::size_t>(face)];
        if (entry.Size == TilesPerFace) {
            throw std::invalid_argument("a face has more than four tiles");
        }
        entry.Tiles.Insert(index);
        m_faceOf.push_back(face);
        entry.Members[static_cast<std::size_t>(entry.Size++)] = index;
    }
    std::uint64_t seed = 0xfacade;
    int quads = 0;
    for (TSolverFace& face : m_faces) {
        if (face.Size == TilesPerFace) {
            face.Allowed = AllowedPairings(position, face);
            face.Quad = quads++;
            for (std::size_t k = 0; k < FacePairings.size(); ++k) {
                m_pairingKeys.push_back(SplitMix(seed));
            }
        }
    }
    m_pairing.assign(m_faces.size(), -1);
    for (const TSolverFace& face : m_faces) {
        m_present.push_back(face.Size);
    }
    m_viable.assign(m_faces.size(), 0);
    m_refuted.assign(m_faces.size(), 0);
    m_reason.resize(m_faces.size());
    m_reasonBasis.resize(m_faces.size());
    m_chosen.assign(m_faces.size(), -1);
    m_commitAt.assign(m_faces.size(), 0);
    m_snapshots.resize(m_faces.size());
    m_learning = TSolverLearning(static_cast<int>(m_faces.size()));
    m_refuteReason.resize(m_faces.size());
}

TSolveResult TSolverSearch::Run()
{
    if (!IsHopeless() && PlayRandomGames(RandomGames)) {
        TSolveResult result;
        result.Nodes = m_nodes;
        result.Verdict = TSolveVerdict::Winnable;
        for (const auto& [first, second] : m_randomLine) {
            result.Sequence.push_back(NumberedPair(first, second));
        }
        return result;
    }
    TSolveOutcome outcome = IsHopeless() ? TSolveOutcome::Lost : TSolveOutcome::Restart;
    for (std::uint64_t run = 1; outcome == TSolveOutcome::Restart; ++run) {
        m_noise = run == 1 ? 0 : NoiseRange;
        m_runEnd = m_nodes + RunUnit * Luby(run);
        outcome = Search();
        if (outcome == TSolveOutcome::Restart) {
            UndoTo(0);
        }
    }
    TSolveResult result;
    result.Nodes = m_nodes;
    if (outcome == TSolveOutcome::Won) {
        result.Verdict = TSolveVerdict::Winnable;
        result.Sequence = Sequence();
    } else {
        result.Verdict =
            outcome == TSolveOutcome::Lost ? TSolveVerdict::Unwinnable : TSolveVerdict::Undecided;
    }
    return result;
}

TSolveResult SolveFrom(const TSolverPosition& position, const TSolveBudget& budget)
{
    return TSolverSearch(position, budget).Run();
}

const char* VerdictName(TSolveVerdict verdict)
{
    switch (verdict) {
    case TSolveVerdict::Winnable:
        return "winnable";
    case TSolveVerdict::Unwinnable:
        return "unwinnable";
    case TSolveVerdict::Undecided:
        break;
    }
    return "undecided";
}
