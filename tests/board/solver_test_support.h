// Helpers shared by the solver tests: replaying a sequence through the board,
// and a plain exhaustive search to check the solver's answers against.
#pragma once

#include <map>
#include <vector>

#include <QString>

#include "board_test_support.h"
#include "solver/solver.h"

// Plays the pairs through the board's own rules; returns an empty string when
// every pair was free and of one face at its turn and the board ended empty,
// otherwise what went wrong.
inline QString ReplayOnBoard(TBoard& board, const std::vector<TTilePair>& sequence)
{
    Analyse(board);
    for (std::size_t step = 0; step < sequence.size(); ++step) {
        const TTilePair pair = sequence[step];
        const bool numbers = pair.First >= 1 && pair.Second >= 1 && pair.First != pair.Second;
        if (!numbers || !board.IsFree(pair.First) || !board.IsFree(pair.Second) ||
            board.Tiles()[pair.First].Face() != board.Tiles()[pair.Second].Face()) {
            return QStringLiteral("pair %1 (%2, %3) is not playable")
                .arg(step + 1)
                .arg(pair.First)
                .arg(pair.Second);
        }
        board.Tiles()[pair.First].Present = false;
        board.Tiles()[pair.Second].Present = false;
        Analyse(board);
    }
    if (board.PresentCount() != 0) {
        return QStringLiteral("%1 tiles left").arg(board.PresentCount());
    }
    return {};
}

// Tries every order of every playable pair on a few tiles, with its own
// reading of the free rule: nothing higher in the stack, and a side open.
class TExhaustiveSearch {
public:
    explicit TExhaustiveSearch(std::vector<TSolverTile> tiles) : m_tiles(std::move(tiles)) {}

    bool IsWinnable() { return Wins((1U << m_tiles.size()) - 1); }

private:
    bool IsFree(std::size_t i, unsigned present) const
    {
        bool left = false;
        bool right = false;
        for (std::size_t j = 0; j < m_tiles.size(); ++j) {
            const TSolverTile& a = m_tiles[i];
            const TSolverTile& b = m_tiles[j];
            if ((present & (1U << j)) == 0 || j == i) {
                continue;
            }
            if (a.X == b.X && a.Y == b.Y && b.Z > a.Z) {
                return false;
            }
            left = left || (a.Y == b.Y && a.Z == b.Z && b.X + 2 == a.X);
            right = right || (a.Y == b.Y && a.Z == b.Z && a.X + 2 == b.X);
        }
        return !(left && right);
    }

    bool Wins(unsigned present)
    {
        if (present == 0) {
            return true;
        }
        if (const auto known = m_known.find(present); known != m_known.end()) {
            return known->second;
        }
        bool won = false;
        for (std::size_t i = 0; i < m_tiles.size() && !won; ++i) {
            for (std::size_t j = i + 1; j < m_tiles.size() && !won; ++j) {
                const unsigned pair = (1U << i) | (1U << j);
                won = (present & pair) == pair && m_tiles[i].Face == m_tiles[j].Face &&
                      IsFree(i, present) && IsFree(j, present) && Wins(present & ~pair);
            }
        }
        m_known[present] = won;
        return won;
    }

    std::vector<TSolverTile> m_tiles;
    std::map<unsigned, bool> m_known;
};
