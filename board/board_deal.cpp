// The deal: two rounds of random exchanges and a rotation among the present
// tiles, then a repair that makes sure a playable pair exists.
//
// A deal only exchanges positions among present tiles, so the set of occupied
// positions never changes: every position stays exactly as free as it was.
// Removed tiles keep the positions they had when they were taken.
#include "board/board.h"

#include <utility>
#include <vector>

#include "board/pair_rule.h"
#include "board/random_source.h"

namespace {

using TPresentList = std::vector<TTileNumber>;

void ExchangePositions(TTileClass& a, TTileClass& b)
{
    std::swap(a.X, b.X);
    std::swap(a.Y, b.Y);
    std::swap(a.Z, b.Z);
}

bool IsTileNumber(int number)
{
    return number >= 1 && number <= TileCount;
}

// Every repetition draws two numbers, whether or not it exchanges.
void ExchangePass(TTileArray& tiles, TRandomSource& random)
{
    for (int repetition = 0; repetition < TileCount; ++repetition) {
        const int a = random.Draw(1, TileCount);
        const int b = random.Draw(1, TileCount);
        if (a != b && IsTileNumber(a) && IsTileNumber(b) && tiles[a].Present && tiles[b].Present) {
            ExchangePositions(tiles[a], tiles[b]);
        }
    }
}

TPresentList PresentList(const TTileArray& tiles)
{
    TPresentList list;
    for (const TTileClass& tile : tiles) {
        if (tile.Present) {
            list.push_back(tile.Number());
        }
    }
    return list;
}

// Each present tile takes the position of the next higher-numbered present
// tile; the highest takes the position of the lowest.
void Rotate(TTileArray& tiles, const TPresentList& list)
{
    for (std::size_t j = 0; j + 1 < list.size(); ++j) {
        ExchangePositions(tiles[list[j]], tiles[list[j + 1]]);
    }
}

// With no playable pair, puts the partner P of the lowest free tile A onto the
// free position of the second free tile B. A partner exists while every face has
// an even number of present tiles; without one nothing changes.
void RepairPair(TBoard& board, const TPresentList& list)
{
    TTileNumber a = 0;
    TTileNumber b = 0;
    for (const TTileNumber number : list) {
        if (!board.IsFree(number)) {
            continue;
        }
        if (a == 0) {
            a = number;
        } else {
            b = number;
            break;
        }
    }
    if (b == 0) {
        return;
    }
    for (const TTileNumber p : list) {
        if (p != a && TilesPair(board.Tiles()[p], board.Tiles()[a])) {
            ExchangePositions(board.Tiles()[b], board.Tiles()[p]);
            return;
        }
    }
}

} // namespace

TDealOutcome TBoard::DealTiles()
{
    ClearSelection();
    m_undoStack.Clear();
    if (IsLostPosition()) {
        return TDealOutcome::Lost;
    }
    const TPresentList list = PresentList(m_tiles);
    for (int round = 0; round < 2; ++round) {
        m_random.Seed();
        ExchangePass(m_tiles, m_random);
        Rotate(m_tiles, list);
    }
    MarkCovered();
    LinkNeighbours();
    if (!FindMove()) {
        RepairPair(*this, list);
    }
    MarkCovered();
    LinkNeighbours();
    return TDealOutcome::Dealt;
}

TDealOutcome TBoard::DealMap(int mapNumber)
{
    RestoreAllTiles();
    LoadMapPositions(mapNumber);
    return DealTiles();
}
