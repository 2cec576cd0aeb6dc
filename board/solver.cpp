// The solver: a depth-first search over how each face's four tiles pair up,
// with everything that needs no choice done at once, traps cut off early and
// a memory of lost positions.
//
// Why this is sound and complete. Taking tiles away never makes another tile
// less free. Once the pairing of a face is settled (or only two of its tiles
// are left), removing one of its pairs as soon as both tiles are free loses
// nothing: every winning line with that pairing removes that pair some time,
// and moving the removal earlier keeps every later pair free. The same holds
// for a face whose remaining tiles are all free, in any pairing. So the only
// choices are pairings, three per face of four, and a position where no face
// has a free pair to choose is lost. A tile must also go before every tile
// below it in its stack, and the two tiles of a settled pair go together; a
// settled pair that shares an unbroken row needs the row beyond each of its
// tiles gone first (the tiles between them cannot go before them). A chain
// of such "must go before" that leads from a pair back to itself can never
// be played, so a pairing that closes one is never tried. Restarts only
// reorder the search: what any run proved lost stays proven.
#include "board/solver.h"

#include <algorithm>
#include <stdexcept>

#include "board/solver_search.h"

namespace {

// A run of the search may expand this many nodes times its term of the Luby sequence.
constexpr std::uint64_t RunUnit = 256;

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
      m_deadline(std::chrono::steady_clock::now() + budget.MaxTime)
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
        entry.Members[static_cast<std::size_t>(entry.Size++)] = index;
        m_faceOf.push_back(static_cast<std::size_t>(face));
    }
    int quads = 0;
    for (TSolverFace& face : m_faces) {
        face.Quad = face.Size == TilesPerFace ? quads++ : -1;
    }
}

TSolveResult TSolverSearch::Run()
{
    const bool odd = std::any_of(m_faces.begin(), m_faces.end(),
                                 [](const TSolverFace& face) { return face.Size % 2 != 0; });
    // Faces down to one pair are settled from the start; the search checks
    // the others as it settles them.
    const bool trapped = std::any_of(m_faces.begin(), m_faces.end(), [&](const TSolverFace& face) {
        return HasCycle(m_position.AllTiles(), face);
    });
    TSolveOutcome outcome = odd || trapped ? TSolveOutcome::Lost : TSolveOutcome::Restart;
    // Restarts with shuffled preferences escape a bad early choice; what a run
    // proved lost stays in the table, so the runs add up to a complete search.
    for (std::uint64_t run = 1; outcome == TSolveOutcome::Restart; ++run) {
        m_path.clear();
        Undo(0);
        m_noisy = run > 1;
        m_runEnd = m_nodes + RunUnit * Luby(run);
        outcome = Search(m_position.AllTiles());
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

TSolveOutcome TSolverSearch::Search(TTileSet present)
{
    const std::size_t pathMark = m_path.size();
    const std::size_t trailMark = m_trail.size();
    const TSolveOutcome outcome = Expand(present);
    if (outcome == TSolveOutcome::Lost) {
        m_path.resize(pathMark);
        Undo(trailMark);
    }
    return outcome;
}

TSolveOutcome TSolverSearch::Expand(TTileSet& present)
{
    TTileSet free;
    if (!Settle(present, free)) {
        return TSolveOutcome::Lost;
    }
    if (present.IsEmpty()) {
        return TSolveOutcome::Won;
    }
    const TSolverKey key = Key(present);
    if (m_lost.Contains(key)) {
        return TSolveOutcome::Lost;
    }
    if (IsOutOfBudget()) {
        return TSolveOutcome::OutOfBudget;
    }
    if (m_nodes >= m_runEnd) {
        return TSolveOutcome::Restart;
    }
    ++m_nodes;
    if (const int chosen = ChooseFace(present, free); chosen >= 0) {
        TSolverFace& face = m_faces[static_cast<std::size_t>(chosen)];
        for (const int pairing : PairingOrder(face, present, free)) {
            const std::size_t mark = m_trail.size();
            Commit(face, pairing);
            if (!HasCycle(present, face)) {
                const TSolveOutcome outcome = Search(present);
                if (outcome != TSolveOutcome::Lost) {
                    return outcome;
                }
            }
            Undo(mark);
        }
    }
    m_lost.Insert(key);
    return TSolveOutcome::Lost;
}

// Does everything that needs no choice: removes the pairs that can go, and
// settles every face left with a single possible pairing. False when some
// face has none left.
bool TSolverSearch::Settle(TTileSet& present, TTileSet& free)
{
    for (;;) {
        free = Close(present);
        bool settled = false;
        for (TSolverFace& face : m_faces) {
            if (face.Pairing != 0 || Remaining(face, present) != TilesPerFace) {
                continue;
            }
            int only = 0;
            int count = 0;
            for (int pairing = 1; pairing <= PairingCount; ++pairing) {
                if (!SplitsStack(face, pairing)) {
                    only = pairing;
                    ++count;
                }
            }
            if (count == 0) {
                return false;
            }
            if (count == 1) {
                Commit(face, only);
                if (HasCycle(present, face)) {
                    return false;
                }
                settled = true;
            }
        }
        if (!settled) {
            return true;
        }
    }
}

// Removes, until none is left, every pair that can go without a choice;
// returns the free tiles of what stays.
TTileSet TSolverSearch::Close(TTileSet& present)
{
    for (;;) {
        const TTileSet free = m_position.FreeTiles(present);
        bool removed = false;
        for (TSolverFace& face : m_faces) {
            removed = RemoveFreePairs(face, present, free) || removed;
        }
        if (!removed) {
            return free;
        }
    }
}

bool TSolverSearch::RemoveFreePairs(TSolverFace& face, TTileSet& present, const TTileSet& free)
{
    const TTileSet remaining = present & face.Tiles;
    const int count = Remaining(face, present);
    if (count == 0) {
        return false;
    }
    if (count == 2 || (count == TilesPerFace && face.Pairing == 0)) {
        if (!((free & face.Tiles) == remaining)) {
            return false;
        }
        std::array<int, TilesPerFace> tiles{};
        int size = 0;
        remaining.ForEach([&](int index) { tiles[static_cast<std::size_t>(size++)] = index; });
        for (int i = 0; i + 1 < size; i += 2) {
            Remove(present, tiles[static_cast<std::size_t>(i)],
                   tiles[static_cast<std::size_t>(i + 1)]);
        }
        return true;
    }
    bool removed = false;
    const auto& ranks = PairingRanks[static_cast<std::size_t>(face.Pairing - 1)];
    for (std::size_t i = 0; i < ranks.size(); i += 2) {
        const int first = face.Members[static_cast<std::size_t>(ranks[i])];
        const int second = face.Members[static_cast<std::size_t>(ranks[i + 1])];
        if (free.Contains(first) && free.Contains(second)) {
            Remove(present, first, second);
            removed = true;
        }
    }
    return removed;
}

void TSolverSearch::Remove(TTileSet& present, int first, int second)
{
    present.Erase(first);
    present.Erase(second);
    m_path.emplace_back(first, second);
}

void TSolverSearch::Commit(TSolverFace& face, int pairing)
{
    face.Pairing = pairing;
    m_trail.push_back(&face);
}

void TSolverSearch::Undo(std::size_t mark)
{
    while (m_trail.size() > mark) {
        m_trail.back()->Pairing = 0;
        m_trail.pop_back();
    }
}

TSolverKey TSolverSearch::Key(const TTileSet& present) const
{
    TSolverKey key;
    key.Present = present;
    for (const TSolverFace& face : m_faces) {
        if (face.Pairing != 0 && Remaining(face, present) == TilesPerFace) {
            const int bit = face.Quad * 2;
            key.Pairings[static_cast<std::size_t>(bit / 64)] |=
                static_cast<std::uint64_t>(face.Pairing) << (bit % 64);
        }
    }
    return key;
}

bool TSolverSearch::IsOutOfBudget()
{
    if (m_budget.MaxNodes != 0 && m_nodes >= m_budget.MaxNodes) {
        return true;
    }
    // Reading the clock costs more than a step; every 64 steps is often enough.
    return m_budget.MaxTime.count() != 0 && m_nodes % 64 == 0 &&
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
