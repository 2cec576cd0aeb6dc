// The solver: a depth-first search over playable pairs, with the pairs that
// need no choice taken at once, lines that strand a face cut off, restarts
// with shuffled preferences, and a memory of positions proven lost.
//
// Why this is sound and complete. A position is the set of present tiles, so
// the table of lost positions, keyed on the whole set, only ever answers
// "lost" for a position a finished search proved lost. Taking tiles away never
// makes another tile less free, so when every remaining tile of a face is
// free, removing them at once (in any pairing) loses nothing: in any winning
// line, moving those removals to the front keeps every later pair free. A
// tile can go only after every tile above it in its stack, and a face's last
// two tiles go together; so a face with two tiles left where one must go
// before the other (it lies above the other, or above a tile whose own last
// partner must go before the other, and so on), or with four left where one
// lies under two others, can never be cleared, and a pair that would leave
// such a face is never tried. Every other playable pair is tried, so a search
// that finishes without a win has proven the position lost. A restart only
// abandons a search unfinished (nothing it did not finish is stored), so the
// runs add up to a complete search; Undecided comes only from the budget.
#include "board/solver.h"

#include <algorithm>
#include <stdexcept>

#include "board/solver_search.h"

namespace {

// A run of the search may expand this many nodes times its term of the Luby sequence.
constexpr std::uint64_t RunUnit = 64;
constexpr int NoiseRange = 20;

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

} // namespace

TSolverSearch::TSolverSearch(const TSolverPosition& position, const TSolveBudget& budget)
    : m_position(position), m_budget(budget),
      m_deadline(std::chrono::steady_clock::now() + budget.MaxTime), m_state(position)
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
}

TSolveResult TSolverSearch::Run()
{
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

TSolveOutcome TSolverSearch::Search()
{
    const std::size_t mark = m_path.size();
    TakeForced();
    if (m_state.Present().IsEmpty()) {
        return TSolveOutcome::Won;
    }
    if (m_lost.Contains(m_state.Present(), m_state.Hash())) {
        UndoTo(mark);
        return TSolveOutcome::Lost;
    }
    if (IsOutOfBudget()) {
        return TSolveOutcome::OutOfBudget;
    }
    if (m_nodes >= m_runEnd) {
        return TSolveOutcome::Restart;
    }
    ++m_nodes;
    TSolverMoves moves;
    const int count = Moves(moves);
    for (int i = 0; i < count; ++i) {
        const TSolverMove& move = moves[static_cast<std::size_t>(i)];
        const std::size_t before = m_path.size();
        TakePair(move.First, move.Second);
        const TSolveOutcome outcome = Search();
        if (outcome != TSolveOutcome::Lost) {
            return outcome;
        }
        UndoTo(before);
    }
    m_lost.Insert(m_state.Present(), m_state.Hash());
    UndoTo(mark);
    return TSolveOutcome::Lost;
}

// Removes, until none is left, every face whose remaining tiles are all free.
void TSolverSearch::TakeForced()
{
    for (bool taken = true; taken;) {
        taken = false;
        for (const TSolverFace& face : m_faces) {
            const TTileSet remaining = m_state.Present() & face.Tiles;
            if (remaining.IsEmpty() || !((m_state.Free() & face.Tiles) == remaining)) {
                continue;
            }
            std::array<int, TilesPerFace> tiles{};
            std::size_t size = 0;
            remaining.ForEach([&](int index) { tiles[size++] = index; });
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                TakePair(tiles[i], tiles[i + 1]);
            }
            taken = true;
        }
    }
}

void TSolverSearch::TakePair(int first, int second)
{
    m_state.Take(first);
    m_state.Take(second);
    m_path.emplace_back(first, second);
}

void TSolverSearch::UndoTo(std::size_t mark)
{
    while (m_path.size() > mark) {
        m_state.Restore(m_path.back().second);
        m_state.Restore(m_path.back().first);
        m_path.pop_back();
    }
}

bool TSolverSearch::IsOutOfBudget()
{
    if (m_budget.MaxNodes != 0 && m_nodes >= m_budget.MaxNodes) {
        return true;
    }
    // Reading the clock costs more than a step; every 256 steps is often enough.
    return m_budget.MaxTime.count() != 0 && m_nodes % 256 == 0 &&
           std::chrono::steady_clock::now() >= m_deadline;
}

std::vector<TTilePair> TSolverSearch::Sequence() const
{
    std::vector<TTilePair> sequence;
    for (const auto& [first, second] : m_path) {
        const TTileNumber a = m_position.Tile(first).Number;
        const TTileNumber b = m_position.Tile(second).Number;
        sequence.push_back(TTilePair{std::min(a, b), std::max(a, b)});
    }
    return sequence;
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
