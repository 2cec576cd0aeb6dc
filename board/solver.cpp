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
// chain of such "must go before" that leads from a pair back to itself can
// never be played, so a pairing that closes one is never tried.
#include "board/solver.h"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <utility>

#include "board/solver_table.h"

namespace {

enum class TOutcome { Won, Lost, OutOfBudget, Restart };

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

constexpr int PairingCount = 3;
// The ways to split a face's four tiles (by rank) into two pairs; pairing p is entry p - 1.
constexpr std::array<std::array<int, 4>, PairingCount> PairingRanks = {{
    {0, 1, 2, 3},
    {0, 2, 1, 3},
    {0, 3, 1, 2},
}};

struct TFace {
    TTileSet Tiles;
    std::array<int, TilesPerFace> Members{}; // tile indices, ascending
    int Size = 0;
    int Quad = -1;   // rank among the faces with four tiles, for the key
    int Pairing = 0; // 1..PairingCount once settled, 0 before
};

// How many of the face's tiles are present. Tiles go in pairs of one face and
// a face holds two or four (odd faces never reach the search), so the count
// follows without counting bits.
int Remaining(const TFace& face, const TTileSet& present)
{
    const TTileSet remaining = present & face.Tiles;
    if (remaining.IsEmpty()) {
        return 0;
    }
    return remaining == face.Tiles ? face.Size : 2;
}

class TSearch {
public:
    TSearch(const TSolverPosition& position, const TSolveBudget& budget);
    TSolveResult Run();

private:
    TOutcome Search(TTileSet present);
    TOutcome Expand(TTileSet& present);
    bool Settle(TTileSet& present, TTileSet& free);
    TTileSet Close(TTileSet& present);
    bool RemoveFreePairs(TFace& face, TTileSet& present, const TTileSet& free);
    void Remove(TTileSet& present, int first, int second);
    int ChooseFace(const TTileSet& present, const TTileSet& free) const;
    std::vector<int> PairingOrder(const TFace& face, const TTileSet& present,
                                  const TTileSet& free) const;
    bool SplitsStack(const TFace& face, int pairing) const;
    bool HasCycle(const TTileSet& present, const TFace& face) const;
    bool PairHasCycle(const TTileSet& present, int first, int second) const;
    template <typename TReach>
    void ForEachBefore(int index, const TTileSet& present, TReach reach) const;
    int Partner(int index, const TTileSet& present) const;
    int Weight(int index, const TTileSet& present) const;
    int Noise(int range) const;
    void Commit(TFace& face, int pairing);
    void Undo(std::size_t mark);
    TSolverKey Key(const TTileSet& present) const;
    bool IsOutOfBudget();
    std::vector<TTilePair> Sequence() const;

    TFace& FaceOf(int index) { return m_faces[m_faceOf[static_cast<std::size_t>(index)]]; }
    const TFace& FaceOf(int index) const
    {
        return m_faces[m_faceOf[static_cast<std::size_t>(index)]];
    }

    const TSolverPosition& m_position;
    TSolveBudget m_budget;
    std::chrono::steady_clock::time_point m_deadline;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_runEnd = 0; // node count at which the current run gives up
    bool m_noisy = false;
    mutable std::mt19937 m_engine;
    std::vector<TFace> m_faces;
    std::vector<std::size_t> m_faceOf; // face per tile index
    std::vector<std::pair<int, int>> m_path;
    std::vector<TFace*> m_trail; // faces settled on the current line, to unsettle on return
    TSolverTable m_lost;
};

TSearch::TSearch(const TSolverPosition& position, const TSolveBudget& budget)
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
        TFace& entry = m_faces[static_cast<std::size_t>(face)];
        if (entry.Size == TilesPerFace) {
            throw std::invalid_argument("a face has more than four tiles");
        }
        entry.Tiles.Insert(index);
        entry.Members[static_cast<std::size_t>(entry.Size++)] = index;
        m_faceOf.push_back(static_cast<std::size_t>(face));
    }
    int quads = 0;
    for (TFace& face : m_faces) {
        face.Quad = face.Size == TilesPerFace ? quads++ : -1;
    }
}

TSolveResult TSearch::Run()
{
    const bool odd = std::any_of(m_faces.begin(), m_faces.end(),
                                 [](const TFace& face) { return face.Size % 2 != 0; });
    // Faces down to one pair are settled from the start; the search checks
    // the others as it settles them.
    const bool trapped = std::any_of(m_faces.begin(), m_faces.end(), [&](const TFace& face) {
        return HasCycle(m_position.AllTiles(), face);
    });
    TOutcome outcome = odd || trapped ? TOutcome::Lost : TOutcome::Restart;
    // Restarts with shuffled preferences escape a bad early choice; what a run
    // proved lost stays in the table, so the runs add up to a complete search.
    for (std::uint64_t run = 1; outcome == TOutcome::Restart; ++run) {
        m_path.clear();
        Undo(0);
        m_noisy = run > 1;
        m_runEnd = m_nodes + RunUnit * Luby(run);
        outcome = Search(m_position.AllTiles());
    }
    TSolveResult result;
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
    const std::size_t pathMark = m_path.size();
    const std::size_t trailMark = m_trail.size();
    const TOutcome outcome = Expand(present);
    if (outcome == TOutcome::Lost) {
        m_path.resize(pathMark);
        Undo(trailMark);
    }
    return outcome;
}

TOutcome TSearch::Expand(TTileSet& present)
{
    TTileSet free;
    if (!Settle(present, free)) {
        return TOutcome::Lost;
    }
    if (present.IsEmpty()) {
        return TOutcome::Won;
    }
    const TSolverKey key = Key(present);
    if (m_lost.Contains(key)) {
        return TOutcome::Lost;
    }
    if (IsOutOfBudget()) {
        return TOutcome::OutOfBudget;
    }
    if (m_nodes >= m_runEnd) {
        return TOutcome::Restart;
    }
    ++m_nodes;
    if (const int chosen = ChooseFace(present, free); chosen >= 0) {
        TFace& face = m_faces[static_cast<std::size_t>(chosen)];
        for (const int pairing : PairingOrder(face, present, free)) {
            const std::size_t mark = m_trail.size();
            Commit(face, pairing);
            if (!HasCycle(present, face)) {
                const TOutcome outcome = Search(present);
                if (outcome != TOutcome::Lost) {
                    return outcome;
                }
            }
            Undo(mark);
        }
    }
    m_lost.Insert(key);
    return TOutcome::Lost;
}

// Does everything that needs no choice: removes the pairs that can go, and
// settles every face left with a single possible pairing. False when some
// face has none left.
bool TSearch::Settle(TTileSet& present, TTileSet& free)
{
    for (;;) {
        free = Close(present);
        bool settled = false;
        for (TFace& face : m_faces) {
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
TTileSet TSearch::Close(TTileSet& present)
{
    for (;;) {
        const TTileSet free = m_position.FreeTiles(present);
        bool removed = false;
        for (TFace& face : m_faces) {
            removed = RemoveFreePairs(face, present, free) || removed;
        }
        if (!removed) {
            return free;
        }
    }
}

bool TSearch::RemoveFreePairs(TFace& face, TTileSet& present, const TTileSet& free)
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

void TSearch::Remove(TTileSet& present, int first, int second)
{
    present.Erase(first);
    present.Erase(second);
    m_path.emplace_back(first, second);
}

// The face to decide next: one with a free pair and its pairing still open,
// preferring the one with most free tiles, then the heaviest.
int TSearch::ChooseFace(const TTileSet& present, const TTileSet& free) const
{
    int best = -1;
    int bestScore = -1;
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const TFace& face = m_faces[f];
        const TTileSet freeTiles = free & face.Tiles;
        const int freeCount = freeTiles.Count();
        if (face.Pairing != 0 || freeCount < 2 || Remaining(face, present) != TilesPerFace) {
            continue;
        }
        int score = freeCount * 1000 + Noise(600);
        freeTiles.ForEach([&](int index) { score += Weight(index, present); });
        if (score > bestScore) {
            best = static_cast<int>(f);
            bestScore = score;
        }
    }
    return best;
}

// The pairings worth trying, those that remove the most now first.
std::vector<int> TSearch::PairingOrder(const TFace& face, const TTileSet& present,
                                       const TTileSet& free) const
{
    std::vector<std::pair<int, int>> scored;
    for (int pairing = 1; pairing <= PairingCount; ++pairing) {
        if (SplitsStack(face, pairing)) {
            continue;
        }
        int score = Noise(20);
        const auto& ranks = PairingRanks[static_cast<std::size_t>(pairing - 1)];
        for (std::size_t i = 0; i < ranks.size(); i += 2) {
            const int first = face.Members[static_cast<std::size_t>(ranks[i])];
            const int second = face.Members[static_cast<std::size_t>(ranks[i + 1])];
            if (free.Contains(first) && free.Contains(second)) {
                score += 1000 + Weight(first, present) + Weight(second, present);
            }
        }
        scored.emplace_back(score, pairing);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> order;
    for (const auto& entry : scored) {
        order.push_back(entry.second);
    }
    return order;
}

// A pair of which one tile lies above the other can never be free together.
bool TSearch::SplitsStack(const TFace& face, int pairing) const
{
    const auto& ranks = PairingRanks[static_cast<std::size_t>(pairing - 1)];
    for (std::size_t i = 0; i < ranks.size(); i += 2) {
        const int first = face.Members[static_cast<std::size_t>(ranks[i])];
        const int second = face.Members[static_cast<std::size_t>(ranks[i + 1])];
        if (m_position.Above(first).Contains(second) || m_position.Above(second).Contains(first)) {
            return true;
        }
    }
    return false;
}

// Whether a settled pair of the face must go before itself.
bool TSearch::HasCycle(const TTileSet& present, const TFace& face) const
{
    bool cycle = false;
    (present & face.Tiles).ForEach([&](int tile) {
        const int partner = Partner(tile, present);
        cycle = cycle || (partner > tile && PairHasCycle(present, tile, partner));
    });
    return cycle;
}

// Follows "must go before" back from the pair: the tiles above, the far side
// of a row a pair shares, and from a tile of a settled pair to its partner.
// Reaching the pair again means it can never be played.
bool TSearch::PairHasCycle(const TTileSet& present, int first, int second) const
{
    TTileSet seen;
    std::vector<int> pending;
    bool cycle = false;
    const auto reach = [&](int index) {
        if (index == first || index == second) {
            cycle = true;
        } else if (present.Contains(index) && !seen.Contains(index)) {
            seen.Insert(index);
            pending.push_back(index);
        }
    };
    ForEachBefore(first, present, reach);
    ForEachBefore(second, present, reach);
    while (!pending.empty() && !cycle) {
        const int index = pending.back();
        pending.pop_back();
        ForEachBefore(index, present, reach);
        if (const int partner = Partner(index, present); partner >= 0) {
            reach(partner);
        }
    }
    return cycle;
}

// Calls reach for the tiles that must go before this one: those above it and,
// when its settled partner lies in the same unbroken row, the whole row on its
// other side (the tiles between them cannot go first, so that side must clear).
template <typename TReach>
void TSearch::ForEachBefore(int index, const TTileSet& present, TReach reach) const
{
    (m_position.Above(index) & present).ForEach(reach);
    const int partner = Partner(index, present);
    if (partner < 0 || !m_position.HasUniquePlaces()) {
        return;
    }
    const auto walk = [&](int from, bool right) {
        return right ? m_position.RightOf(from) : m_position.LeftOf(from);
    };
    for (const bool right : {false, true}) {
        int next = walk(index, right);
        while (next >= 0 && next != partner && present.Contains(next)) {
            next = walk(next, right);
        }
        if (next == partner) {
            for (int side = walk(index, !right); side >= 0 && present.Contains(side);
                 side = walk(side, !right)) {
                reach(side);
            }
        }
    }
}

// The tile that must go with this one, once that is settled; -1 before.
int TSearch::Partner(int index, const TTileSet& present) const
{
    const TFace& face = FaceOf(index);
    const TTileSet remaining = present & face.Tiles;
    const int count = Remaining(face, present);
    int partner = -1;
    if (count == 2) {
        remaining.ForEach([&](int other) { partner = other != index ? other : partner; });
    } else if (count == TilesPerFace && face.Pairing != 0) {
        const auto& ranks = PairingRanks[static_cast<std::size_t>(face.Pairing - 1)];
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            if (face.Members[static_cast<std::size_t>(ranks[i])] == index) {
                partner = face.Members[static_cast<std::size_t>(ranks[i ^ 1])];
            }
        }
    }
    return partner;
}

// How much a tile holds back: the tiles under it in its stack.
int TSearch::Weight(int index, const TTileSet& present) const
{
    int below = 0;
    for (const int other : m_position.Below(index)) {
        below += present.Contains(other) ? 1 : 0;
    }
    return below;
}

// A random shift of a preference, after the first run only.
int TSearch::Noise(int range) const
{
    return m_noisy ? static_cast<int>(m_engine() % static_cast<unsigned>(range)) : 0;
}

void TSearch::Commit(TFace& face, int pairing)
{
    face.Pairing = pairing;
    m_trail.push_back(&face);
}

void TSearch::Undo(std::size_t mark)
{
    while (m_trail.size() > mark) {
        m_trail.back()->Pairing = 0;
        m_trail.pop_back();
    }
}

TSolverKey TSearch::Key(const TTileSet& present) const
{
    TSolverKey key;
    key.Present = present;
    for (const TFace& face : m_faces) {
        if (face.Pairing != 0 && Remaining(face, present) == TilesPerFace) {
            const int bit = face.Quad * 2;
            key.Pairings[static_cast<std::size_t>(bit / 64)] |=
                static_cast<std::uint64_t>(face.Pairing) << (bit % 64);
        }
    }
    return key;
}

bool TSearch::IsOutOfBudget()
{
    if (m_budget.MaxNodes != 0 && m_nodes >= m_budget.MaxNodes) {
        return true;
    }
    // Reading the clock costs more than a step; every 64 steps is often enough.
    return m_budget.MaxTime.count() != 0 && m_nodes % 64 == 0 &&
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
