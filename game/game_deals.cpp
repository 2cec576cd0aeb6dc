// New games and deals: a fresh deal, a numbered deal, Restart and Shuffle.
#include "game/game_control.h"

#include "board/random_source.h"
#include "game/game_effects.h"

void TGameControl::ShuffleActionExecute()
{
    if (m_paused) {
        return;
    }
    EndHintBlink();
    ClearRedo();
    if (WinnableDeals()) {
        DealWinnable(m_board, m_winnableBudget.ShuffleRedraws, m_winnableBudget.ShuffleSolve);
    } else {
        m_board.DealTiles();
    }
    DrawBoard();
}

void TGameControl::NewGameActionExecute()
{
    StartNewGame();
}

void TGameControl::StartNewGame()
{
    const std::uint32_t fresh = FreshDealNumber();
    PlayDeal(WinnableDeals()
                 ? FirstWinnableDeal(Settings().MapNumber, fresh, m_winnableBudget.DealSolve,
                                     m_winnableBudget.DealSearch)
                 : fresh);
}

void TGameControl::RestartActionExecute()
{
    PlayDeal(m_deal.DealNumber());
}

std::uint32_t TGameControl::FreshDealNumber()
{
    m_dealPicker.Seed();
    return static_cast<std::uint32_t>(m_dealPicker.Draw(1, static_cast<int>(MaxFreshDealNumber)));
}

void TGameControl::PlayDeal(std::uint32_t dealNumber)
{
    m_progressErrorShown = false;
    SetPaused(false);
    ClearRedo();
    m_deal.Start(dealNumber < 1 ? 1 : dealNumber > MaxDealNumber ? MaxDealNumber : dealNumber);
    m_effects.ShowDealNumber(m_deal.DealNumber());
    EndHintBlink();
    m_board.RestoreAllTiles();
    m_board.LoadMapPositions(Settings().MapNumber);
    // The deal clears the selection; DrawBoard brings coverage and neighbours up to date.
    m_board.DealTiles();
    DrawBoard();
    m_elapsedSeconds = 0;
    m_hintCount = 0;
    UpdateStatus();
    m_effects.EnableHintAndShuffle(true);
    m_effects.EnableGameTimer(true);
}
