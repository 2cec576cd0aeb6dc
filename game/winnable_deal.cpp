// Winnable Deals: new games, shuffles and hints that the solver proves
// can still be won.
#include "game/winnable_deal.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/board.h"
#include "board/numbered_deal.h"
#include "board/pair_rule.h"
#include "board/random_source.h"
#include "game/game_control.h"
#include "game/sound_pair_deal.h"
#include "solver/cpu_clock.h"
#include "solver/solver.h"

namespace {

TSolveVerdict Judge(const TBoard& board, std::chrono::milliseconds budget)
{
    return SolveFrom(TSolverPosition::FromBoard(board), CpuBudget(budget)).Verdict;
}

TSolveVerdict JudgeDeal(int mapNumber, std::uint32_t dealNumber, std::chrono::milliseconds budget,
                        bool soundPairs)
{
    return SolveFrom(NumberedDealPosition(mapNumber, dealNumber, soundPairs), CpuBudget(budget))
        .Verdict;
}

} // namespace

TSolverPosition NumberedDealPosition(int mapNumber, std::uint32_t dealNumber, bool soundPairs)
{
    TNumberedDeal deal(mapNumber, dealNumber);
    if (soundPairs) {
        AssignSoundPairs(deal.Board(), dealNumber);
    }
    return TSolverPosition::FromBoard(deal.Board());
}

std::uint32_t NextDealNumber(std::uint32_t dealNumber)
{
    return dealNumber >= MaxDealNumber ? 1 : dealNumber + 1;
}

std::uint32_t FirstWinnableDeal(int mapNumber, std::uint32_t firstNumber,
                                std::chrono::milliseconds perDeal, std::chrono::milliseconds total,
                                bool soundPairs)
{
    using TClock = TThreadCpuClock;
    const TClock::time_point end = TClock::now() + total;
    std::uint32_t dealNumber = firstNumber;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - TClock::now());
        if (left <= std::chrono::milliseconds{0}) {
            return dealNumber;
        }
        if (JudgeDeal(mapNumber, dealNumber, std::min(perDeal, left), soundPairs) ==
            TSolveVerdict::Winnable) {
            return dealNumber;
        }
        // Only a proven deal ends the search early; the next try must fit.
        if (TClock::now() >= end) {
            return dealNumber;
        }
        dealNumber = NextDealNumber(dealNumber);
    }
}

TDealOutcome DealWinnable(TBoard& board, int redraws, std::chrono::milliseconds perDraw)
{
    // No redraw can change a lost position: a deal keeps the occupied places.
    if (board.DealTiles() == TDealOutcome::Lost) {
        return TDealOutcome::Lost;
    }
    for (int redraw = 0; redraw < redraws; ++redraw) {
        if (Judge(board, perDraw) != TSolveVerdict::Unwinnable) {
            break;
        }
        board.DealTiles();
    }
    return TDealOutcome::Dealt;
}

std::optional<TTilePair> WinningMove(const TBoard& board, std::chrono::milliseconds budget)
{
    if (board.PresentCount() == 0) {
        return std::nullopt;
    }
    const TSolveResult result = SolveFrom(TSolverPosition::FromBoard(board), CpuBudget(budget));
    if (result.Verdict != TSolveVerdict::Winnable || result.Sequence.empty()) {
        return std::nullopt;
    }
    return result.Sequence.front();
}

std::optional<TTilePair> TWinningLine::FirstMove(const TBoard& board,
                                                 std::chrono::milliseconds budget)
{
    std::vector<int> present;
    for (const TTileClass& tile : board.Tiles()) {
        if (tile.Present) {
            present.insert(present.end(),
                           {tile.Number(), tile.X, tile.Y, tile.Z, static_cast<int>(tile.Kind)});
        }
    }
    if (!m_known || present != m_present) {
        m_move = WinningMove(board, budget);
        m_present = std::move(present);
        m_known = true;
    }
    return m_move;
}
