// What the board benchmarks share: effects that show nothing, and a board
// dealt as the game deals it.
#pragma once

#include <cstdint>
#include <string>

#include "board/board.h"
#include "board/board_effects.h"
#include "board/random_source.h"
#include "solver/solver_position.h"

class TQuietEffects final : public TBoardEffects {
public:
    void ShowInformation(const std::string&) override {}
    void EnableGameTimer(bool) override {}
    void EnableUndo(bool) override {}
};

// Lays out the map and deals it from the board's random source.
inline void DealBoard(TBoard& board, int map)
{
    board.CreateTiles(map);
    board.DealTiles();
}

// Numbered deal `deal` of the map, as the solver sees it.
inline TSolverPosition DealtPosition(int map, std::uint32_t deal)
{
    TQuietEffects effects;
    TDealRandom random(deal);
    TBoard board(effects, random);
    DealBoard(board, map);
    return TSolverPosition::FromBoard(board);
}
