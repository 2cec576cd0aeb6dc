// New games and deals: a fresh deal, a numbered deal, Restart and Shuffle.
#include "game/game_control.h"

#include <cstdio>

#include "board/map_table.h"
#include "board/pair_rule.h"
#include "board/random_source.h"
#include "game/game_effects.h"
#include "game/sound_pair_deal.h"

void TGameControl::Shuffle()
{
    if (m_paused) {
        return;
    }
    EndHintBlink();
    ClearRedo();
    ReportDeal(WinnableDeals() ? DealWinnable(m_board, m_winnableBudget.ShuffleRedraws,
                                              m_winnableBudget.ShuffleSolve)
                               : m_board.DealTiles());
    DrawBoard();
    PositionChanged(std::nullopt);
}

void TGameControl::NewGame()
{
    StartNewGame();
}

void TGameControl::StartNewGame()
{
    // The tables hold deals proven under the plain rule; Sound pairs searches.
    const bool soundPairs = LearnMode() == TLearnMode::SoundPairs;
    if (!WinnableDeals()) {
        PlayDeal(FreshDealNumber());
    } else if (const std::optional<std::uint32_t> proven =
                   soundPairs ? std::nullopt : ProvenDealNumber()) {
        PlayDeal(*proven);
    } else {
        PlayDeal(FirstWinnableDeal(Settings().MapNumber, FreshDealNumber(),
                                   m_winnableBudget.DealSolve, m_winnableBudget.DealSearch,
                                   soundPairs));
    }
}

std::optional<std::uint32_t> TGameControl::ProvenDealNumber()
{
    const int map = Settings().MapNumber;
    if (map < 1 || static_cast<std::size_t>(map) > m_provenDeals.size()) {
        return std::nullopt;
    }
    const TProvenDealTable& table = m_provenDeals[static_cast<std::size_t>(map - 1)];
    if (const std::optional<const char*> fault = DealTableFault(table, MaxDealNumber)) {
        const unsigned bit = 1U << static_cast<unsigned>(map);
        if ((m_reportedTableFaults & bit) == 0) {
            m_reportedTableFaults |= bit;
            std::fprintf(stderr,
                         "velumi: the table of proven deals for %s cannot be used (%s); new "
                         "games search for a winnable deal instead\n",
                         MapName(map).c_str(), *fault);
        }
        return std::nullopt;
    }
    m_dealPicker.Seed();
    const int last = static_cast<int>(table.Numbers.size()) - 1;
    return table.Numbers[static_cast<std::size_t>(m_dealPicker.Draw(0, last))];
}

void TGameControl::SetWinnableDeals(bool on)
{
    TGameSettings settings = Settings();
    settings.WinnableDeals = on;
    m_settings.Adopt(settings);
    PositionChanged(std::nullopt);
}

void TGameControl::Restart()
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
    m_progress.NewGame();
    SetPaused(false);
    ClearRedo();
    m_deal.Start(dealNumber < 1 ? 1 : dealNumber > MaxDealNumber ? MaxDealNumber : dealNumber);
    m_effects.ShowDealNumber(m_deal.DealNumber());
    EndHintBlink();
    AssignTileKinds(m_board.Tiles(), false, m_deal.DealNumber());
    // The deal clears the selection; DrawBoard brings coverage and neighbours up to date.
    const TDealOutcome outcome = m_board.DealMap(Settings().MapNumber);
    if (LearnMode() == TLearnMode::SoundPairs) {
        AssignSoundPairs(m_board, m_deal.DealNumber());
    }
    ReportDeal(outcome);
    DrawBoard();
    m_elapsedSeconds = 0;
    m_hintCount = 0;
    UpdateStatus();
    m_effects.EnableHintAndShuffle(true);
    m_effects.EnableGameTimer(true);
    StartLearnGame();
    PositionChanged(std::nullopt);
}
