// The solver's choices and checks: which face to decide next and in which
// order to try its pairings, and the trap check that rules a pairing out.
#include <algorithm>

#include "board/solver_search.h"

// The face to decide next: one with a free pair and its pairing still open,
// preferring the one with most free tiles, then the heaviest.
int TSolverSearch::ChooseFace(const TTileSet& present, const TTileSet& free) const
{
    int best = -1;
    int bestScore = -1;
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const TSolverFace& face = m_faces[f];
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
std::vector<int> TSolverSearch::PairingOrder(const TSolverFace& face, const TTileSet& present,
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
bool TSolverSearch::SplitsStack(const TSolverFace& face, int pairing) const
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
bool TSolverSearch::HasCycle(const TTileSet& present, const TSolverFace& face) const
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
bool TSolverSearch::PairHasCycle(const TTileSet& present, int first, int second) const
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
void TSolverSearch::ForEachBefore(int index, const TTileSet& present, TReach reach) const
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
int TSolverSearch::Partner(int index, const TTileSet& present) const
{
    const TSolverFace& face = FaceOf(index);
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
int TSolverSearch::Weight(int index, const TTileSet& present) const
{
    int below = 0;
    for (const int other : m_position.Below(index)) {
        below += present.Contains(other) ? 1 : 0;
    }
    return below;
}

// A random shift of a preference, after the first run only.
int TSolverSearch::Noise(int range) const
{
    return m_noisy ? static_cast<int>(m_engine() % static_cast<unsigned>(range)) : 0;
}
