// The solver's random games: before any search, a few hundred quick games of
// random playable pairs. Most winnable deals fall to one of them at a small
// part of a search's cost; a game that clears the board is a proven line.
#include <array>
#include <utility>

#include "solver/solver_search.h"

namespace {

// Below this many tiles the search is quicker than the games.
constexpr int RandomPlayMinTiles = 32;

} // namespace

// Whether a face's free tiles, all it has left, pair off as they stand (0
// with 1, 2 with 3); reorders four so that they do when some order does.
bool TSolverSearch::ClearsWhole(std::array<int, TilesPerFace>& tiles, int count) const
{
    const auto pairs = [&] {
        return m_position.CanPair(tiles[0], tiles[1]) &&
               (count < TilesPerFace || m_position.CanPair(tiles[2], tiles[3]));
    };
    if (pairs() || count < TilesPerFace) {
        return pairs();
    }
    std::swap(tiles[1], tiles[2]);
    if (pairs()) {
        return true;
    }
    std::swap(tiles[1], tiles[3]);
    return pairs();
}

bool TSolverSearch::PlayRandomGames(int games)
{
    if (m_position.Size() < RandomPlayMinTiles) {
        return false;
    }
    for (int game = 0; game < games && !IsOutOfBudget(); ++game) {
        ++m_nodes;
        if (PlayRandomGame()) {
            return true;
        }
    }
    return false;
}

/*
 * Removes pairs until the board is empty or nothing is playable. A face
 * whose present tiles are all free goes at once (no choice can be lost by
 * it); otherwise one playable pair is drawn at random. Works on a copy of the
 * counts, so nothing needs taking back.
 */
bool TSolverSearch::PlayRandomGame()
{
    TFreeCounts play = m_state.Counts();
    std::vector<int> present = m_present;
    m_randomLine.clear();
    std::array<std::array<int, TilesPerFace>, TileCount> freeOf{};
    std::vector<int> freeCount(m_faces.size());
    std::vector<int> candidates;
    const auto take = [&](int first, int second, int face) {
        play.Take(m_position, first);
        play.Take(m_position, second);
        present[static_cast<std::size_t>(face)] -= 2;
        m_randomLine.push_back({first, second});
    };
    while (!play.Present.IsEmpty()) {
        std::fill(freeCount.begin(), freeCount.end(), 0);
        play.Free.ForEach([&](int index) {
            const auto face = static_cast<std::size_t>(m_faceOf[static_cast<std::size_t>(index)]);
            freeOf[face][static_cast<std::size_t>(freeCount[face]++)] = index;
        });
        candidates.clear();
        bool safe = false;
        for (std::size_t face = 0; face < m_faces.size() && !safe; ++face) {
            const int count = freeCount[face];
            auto& tiles = freeOf[face];
            if (count >= 2 && count == present[face] && ClearsWhole(tiles, count)) {
                take(tiles[0], tiles[1], static_cast<int>(face));
                if (count == TilesPerFace) {
                    take(tiles[2], tiles[3], static_cast<int>(face));
                }
                safe = true;
            }
            for (int a = 0; a < count && !safe; ++a) {
                for (int b = a + 1; b < count; ++b) {
                    if (m_position.CanPair(tiles[static_cast<std::size_t>(a)],
                                           tiles[static_cast<std::size_t>(b)])) {
                        candidates.push_back(static_cast<int>(face) * 16 + a * 4 + b);
                    }
                }
            }
        }
        if (safe) {
            continue;
        }
        if (candidates.empty()) {
            return false;
        }
        const int pick = candidates[m_engine() % candidates.size()];
        const auto face = static_cast<std::size_t>(pick / 16);
        take(freeOf[face][static_cast<std::size_t>(pick / 4 % 4)],
             freeOf[face][static_cast<std::size_t>(pick % 4)], static_cast<int>(face));
    }
    return true;
}
