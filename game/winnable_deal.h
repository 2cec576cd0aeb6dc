// Winnable Deals: the deal number a new game takes, the redraws of a shuffle
// and the hint's pair, each decided by the solver within a small budget.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "board/undo_stack.h"
#include "solver/solver_position.h"

// Deal dealNumber of the map exactly as a numbered game deals it, as the
// solver sees it; with soundPairs, with that deal's speaker tiles.
TSolverPosition NumberedDealPosition(int mapNumber, std::uint32_t dealNumber, bool soundPairs);

// What the solver may spend, in CPU time of the thread that solves. A new game
// without a table of proven deals: each deal DealSolve, all of them
// together DealSearch, so the board shows within about a third of a second.
// Most deals the solver wins at all it wins within a few milliseconds, and a
// long search rarely pays, so many short tries find a winnable deal soonest.
// A shuffle redraws at most ShuffleRedraws times, each arrangement judged
// within ShuffleSolve.
struct TWinnableBudget {
    std::chrono::milliseconds DealSolve{30};
    std::chrono::milliseconds DealSearch{200};
    int ShuffleRedraws = 4;
    std::chrono::milliseconds ShuffleSolve{50};
    std::chrono::milliseconds HintSolve{150};
    // The background search on each position, CPU time of its own thread.
    std::chrono::milliseconds HintSearch{10000};
};

// The deal after this one; past the highest number it wraps to 1.
std::uint32_t NextDealNumber(std::uint32_t dealNumber);

// From firstNumber on, the first deal of the map the solver proves winnable
// within perDeal; the last one tried when none is proven within total.
std::uint32_t FirstWinnableDeal(int mapNumber, std::uint32_t firstNumber,
                                std::chrono::milliseconds perDeal, std::chrono::milliseconds total,
                                bool soundPairs = false);

// Deals the present tiles again, redrawing while the solver proves the
// arrangement unwinnable, at most redraws times; an undecided one stays.
TDealOutcome DealWinnable(TBoard& board, int redraws, std::chrono::milliseconds perDraw);

// The first pair of a winning line from the board's present tiles, when the
// solver finds one within budget.
std::optional<TTilePair> WinningMove(const TBoard& board, std::chrono::milliseconds budget);

// WinningMove, remembered for the position it was found on: asking again with
// the same tiles in the same places (a hint pressed again and again) costs no search.
class TWinningLine {
public:
    std::optional<TTilePair> FirstMove(const TBoard& board, std::chrono::milliseconds budget);

private:
    // Number, X, Y, Z and kind of each present tile.
    std::vector<int> m_present;
    std::optional<TTilePair> m_move;
    bool m_known = false;
};
