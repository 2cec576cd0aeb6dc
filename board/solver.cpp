// The solver: a depth-first search over present sets with a memory of lost
// positions, safe removals taken without branching, and trap detection.
//
// Why the shortcuts are sound. Taking tiles away never makes another tile
// less free. So when every remaining tile of a face is free, removing them
// all at once (in pairs, in any pairing) loses nothing: any winning line
// removes them at some point, and moving those removals first keeps every
// later pair free. And a tile must go before every tile below it in its
// stack; when a face is down to one pair, both go at once, so a chain of
// "must go before" that leads from that pair back to itself (through other
// faces' last pairs) can never be played out.
#include "board/solver.h"

#include <algorithm>
#include <utility>

#include "board/solver_table.h"

namespace {

enum class TOutcome { Won, Lost, OutOfBudget };

struct TMove {
    int First = 0;
    int Second = 0;
    int Score = 0;
};

class TSearch {
public:
    TSearch(const TSolverPosition& position, const TSolveBudget& budget);
    TSolveResult Run();

private:
    TOutcome Search(TTileSet present);
    TTileSet RemoveSafePairs(TTileSet& present);
    std::vector<TMove> Moves(const TTileSet& present, const TTileSet& free) const;
    int Weight(int index, const TTileSet& present) const;
    bool IsTrapped(const TTileSet& present, int face) const;
    bool HasOddFace() const;
    bool IsOutOfBudget();
    std::vector<TTilePair> Sequence() const;

    const TSolverPosition& m_position;
    TSolveBudget m_budget;
    std::chrono::steady_clock::time_point m_deadline;
    std::uint64_t m_nodes = 0;
    std::vector<TTileSet> m_faceTiles; // per compact face
    std::vector<int> m_faceOf;         // compact face per tile index
    std::vector<std::pair<int, int>> m_path;
    TSolverTable m_lost;
};

TSearch::TSearch(const TSolverPosition& position, const TSolveBudget& budget)
    : m_position(position), m_budget(budget),
      m_deadline(std::chrono::steady_clock::now() + budget.MaxTime)
{
    std::vector<int> compact(256, -1);
    for (int index = 0; index < position.Size(); ++index) {
        int& face = compact[position.Tile(index).Face];
        if (face < 0) {
            face = static_cast<int>(m_faceTiles.size());
            m_faceTiles.emplace_back();
        }
        m_faceTiles[static_cast<std::size_t>(face)].Insert(index);
        m_faceOf.push_back(face);
    }
}

TSolveResult TSearch::Run()
{
    TSolveResult result;
    TOutcome outcome = TOutcome::Lost;
    if (!HasOddFace()) {
        bool trapped = false;
        for (int face = 0; face < static_cast<int>(m_faceTiles.size()); ++face) {
            trapped = trapped || IsTrapped(m_position.AllTiles(), face);
        }
        outcome = trapped ? TOutcome::Lost : Search(m_position.AllTiles());
    }
    result.Nodes = m_nodes;
    if (outcome == TOutcome::Won) {
        result.Verdict = TSolveVerdict::Winnable;
        result.Sequence = Sequence();
    } else {
        result.Verdict =
            outcome == TOutcome::Lost ? TSolveVerdict::Unwinnable : TSolveVerdict::Undecided;
    }
    return result;
}

TOutcome TSearch::Search(TTileSet present)
{
    const std::size_t mark = m_path.size();
    const TTileSet free = RemoveSafePairs(present);
    if (present.IsEmpty()) {
        return TOutcome::Won;
    }
    if (m_lost.Contains(present)) {
        m_path.resize(mark);
        return TOutcome::Lost;
    }
    if (IsOutOfBudget()) {
        return TOutcome::OutOfBudget;
    }
    ++m_nodes;
    for (const TMove& move : Moves(present, free)) {
        TTileSet child = present;
        child.Erase(move.First);
        child.Erase(move.Second);
        if (IsTrapped(child, m_faceOf[static_cast<std::size_t>(move.First)])) {
            continue;
        }
        m_path.emplace_back(move.First, move.Second);
        const TOutcome outcome = Search(child);
        if (outcome != TOutcome::Lost) {
            return outcome;
        }
        m_path.pop_back();
    }
    m_lost.Insert(present);
    m_path.resize(mark);
    return TOutcome::Lost;
}

// Removes, until none is left, every face whose remaining tiles are all free;
// returns the free tiles of what stays.
TTileSet TSearch::RemoveSafePairs(TTileSet& present)
{
    for (;;) {
        const TTileSet free = m_position.FreeTiles(present);
        bool removed = false;
        for (const TTileSet& tiles : m_faceTiles) {
            const TTileSet remaining = present & tiles;
            // An odd face can never be cleared; the search rules it out before it starts.
            if (remaining.IsEmpty() || remaining.Count() % 2 != 0 ||
                !((free & tiles) == remaining)) {
                continue;
            }
            int first = -1;
            remaining.ForEach([&](int index) {
                present.Erase(index);
                if (first < 0) {
                    first = index;
                } else {
                    m_path.emplace_back(first, index);
                    first = -1;
                }
            });
            removed = true;
        }
        if (!removed) {
            return free;
        }
    }
}

// Every pair of free tiles of one face, the most promising first.
std::vector<TMove> TSearch::Moves(const TTileSet& present, const TTileSet& free) const
{
    std::vector<TMove> moves;
    for (const TTileSet& tiles : m_faceTiles) {
        const TTileSet candidates = free & tiles;
        candidates.ForEach([&](int first) {
            candidates.ForEach([&](int second) {
                if (first < second) {
                    moves.push_back(TMove{first, second,
                                          Weight(first, present) + Weight(second, present)});
                }
            });
        });
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [](const TMove& a, const TMove& b) { return a.Score > b.Score; });
    return moves;
}

// How much a free tile holds back: the tiles under it in its stack.
int TSearch::Weight(int index, const TTileSet& present) const
{
    int below = 0;
    for (const int other : m_position.Below(index)) {
        below += present.Contains(other) ? 1 : 0;
    }
    return below;
}

// A face down to its last pair that must go both before and after itself.
bool TSearch::IsTrapped(const TTileSet& present, int face) const
{
    const TTileSet pair = present & m_faceTiles[static_cast<std::size_t>(face)];
    if (pair.Count() != 2) {
        return false;
    }
    TTileSet seen;
    std::vector<int> pending;
    const auto follow = [&](int index) {
        for (const int below : m_position.Below(index)) {
            if (present.Contains(below) && !seen.Contains(below)) {
                seen.Insert(below);
                pending.push_back(below);
            }
        }
    };
    pair.ForEach(follow);
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        if (pair.Contains(index)) {
            return true;
        }
        follow(index);
        const TTileSet partners = present & m_faceTiles[static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)])];
        if (partners.Count() == 2) {
            partners.ForEach([&](int partner) {
                if (!seen.Contains(partner)) {
                    seen.Insert(partner);
                    pending.push_back(partner);
                }
            });
        }
    }
    return false;
}

bool TSearch::HasOddFace() const
{
    return std::any_of(m_faceTiles.begin(), m_faceTiles.end(),
                       [](const TTileSet& tiles) { return tiles.Count() % 2 != 0; });
}

bool TSearch::IsOutOfBudget()
{
    if (m_budget.MaxNodes != 0 && m_nodes >= m_budget.MaxNodes) {
        return true;
    }
    // Reading the clock costs more than a step; every 256 steps is often enough.
    return m_budget.MaxTime.count() != 0 && m_nodes % 256 == 0 &&
           std::chrono::steady_clock::now() >= m_deadline;
}

std::vector<TTilePair> TSearch::Sequence() const
{
    std::vector<TTilePair> sequence;
    for (const auto& [first, second] : m_path) {
        const TTileNumber a = m_position.Tile(first).Number;
        const TTileNumber b = m_position.Tile(second).Number;
        sequence.push_back(TTilePair{std::min(a, b), std::max(a, b)});
    }
    return sequence;
}

} // namespace

TSolveResult SolveFrom(const TSolverPosition& position, const TSolveBudget& budget)
{
    return TSearch(position, budget).Run();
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
