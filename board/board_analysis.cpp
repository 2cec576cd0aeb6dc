// Board analysis: coverage, side-by-side links, free tiles, playable pairs, the lost position.
#include "board/board.h"

#include "board/free_rule.h"
#include "board/pair_rule.h"

void TBoard::MarkCovered()
{
    // Removed tiles get a value too; every reader also tests Present.
    for (TTileClass& tile : m_tiles) {
        bool covered = false;
        for (const TTileClass& above : m_tiles) {
            if (above.Present && Covers(above, tile)) {
                covered = true;
                break;
            }
        }
        tile.Uncovered = !covered;
    }
}

void TBoard::ClearNeighbours()
{
    for (TTileClass& tile : m_tiles) {
        tile.LeftNeighbour = 0;
        tile.RightNeighbour = 0;
    }
}

void TBoard::LinkNeighbours()
{
    ClearNeighbours();
    for (auto left = m_tiles.begin(); left != m_tiles.end(); ++left) {
        if (!left->Present) {
            continue;
        }
        for (auto right = left + 1; right != m_tiles.end(); ++right) {
            if (!right->Present) {
                continue;
            }
            if (StandsRightOf(*left, *right)) {
                left->LeftNeighbour = right->Number();
                right->RightNeighbour = left->Number();
            } else if (StandsRightOf(*right, *left)) {
                left->RightNeighbour = right->Number();
                right->LeftNeighbour = left->Number();
            }
        }
    }
}

bool TBoard::IsFree(TTileNumber number) const
{
    const TTileClass& tile = m_tiles[number];
    return tile.Present && tile.Uncovered && (tile.LeftNeighbour == 0 || tile.RightNeighbour == 0);
}

std::optional<TTilePair> TBoard::FindMove() const
{
    for (int i = 1; i < TileCount; ++i) {
        const auto first = static_cast<TTileNumber>(i);
        if (!IsFree(first)) {
            continue;
        }
        for (int j = i + 1; j <= TileCount; ++j) {
            const auto second = static_cast<TTileNumber>(j);
            if (TilesPair(m_tiles[j], m_tiles[i]) && IsFree(second)) {
                return TTilePair{first, second};
            }
        }
    }
    return std::nullopt;
}

bool TBoard::IsLostPosition() const
{
    // One stack of present tiles; an empty board is won, not lost.
    const TTileClass* stack = nullptr;
    for (const TTileClass& tile : m_tiles) {
        if (!tile.Present) {
            continue;
        }
        if (stack == nullptr) {
            stack = &tile;
        } else if (!SameStack(*stack, tile)) {
            return false;
        }
    }
    return stack != nullptr;
}
