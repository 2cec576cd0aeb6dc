// What the board benchmarks share: a board dealt as the game deals it.
#pragma once

#include "board/board.h"

// Lays out the map and deals it from the board's random source.
inline void DealBoard(TBoard& board, int map)
{
    board.CreateTiles(map);
    board.DealTiles();
}
