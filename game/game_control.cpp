// The running game: play, undo, shuffle, new game, win and loss, the hint and
// the game clock.
#include "game/game_control.h"

#include <array>
#include <cstdio>
#include <limits>

#include "board/map_table.h"
#include "board/placement.h"
#include "game/game_effects.h"
#include "store/kana_progress.h"
#include "store/reg_options.h"
#include "store/store_error.h"

namespace {

constexpr std::int32_t HintPenaltySeconds = 10;
constexpr int HintBlinkCycles = 5;
// The blink is over when its last cycle turns the pair off.
constexpr int HintBlinkLastHalf = 2 * HintBlinkCycles - 1;

// Each half of a blink cycle, by HintSpeed 0 (short), 1 (medium), 2 (long).
constexpr std::array<std::chrono::microseconds, 3> HintBlinkHalves{
    std::chrono::microseconds{400000}, std::chrono::microseconds{900000},
    std::chrono::microseconds{1400000}};
constexpr std::chrono::microseconds DefaultHintBlinkHalf{900000};

// The responsive part of a tile's 40 x 56 picture, as offsets from its
// top-left corner: both bounds exclusive.
constexpr int HitLeftAfter = 5;
constexpr int HitRightBefore = 38;
constexpr int HitTopAfter = 1;
constexpr int HitBottomBefore = 50;

// The counters would need decades of play to overflow; they stop at the top
// instead of wrapping, so nothing ever overflows.
std::int32_t SaturatingAdd(std::int32_t value, std::int32_t increment)
{
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    return value > top - increment ? top : value + increment;
}

bool InHitArea(const TTileClass& tile, int x, int y)
{
    const int left = TileLeft(tile);
    const int top = TileTop(tile);
    return left + HitLeftAfter < x && x < left + HitRightBefore && top + HitTopAfter < y &&
           y < top + HitBottomBefore;
}

bool Holds(const TTilePair& pair, TTileNumber number)
{
    return pair.First == number || pair.Second == number;
}

} // namespace

TGameControl::TGameControl(TGameEffects& effects, TRandomSource& random)
    : m_board(effects, m_deal), m_effects(effects), m_dealPicker(random)
{
}

TGameControl::~TGameControl() = default;

template <class TWrite> void TGameControl::RecordProgress(TWrite write)
{
    if (!m_progress) {
        return;
    }
    try {
        write(*m_progress);
    } catch (const TStoreError& error) {
        if (!m_progressErrorShown) {
            m_progressErrorShown = true;
            m_effects.ShowInformation(error.what());
        }
    }
}

void TGameControl::FormCreate(TRegOptions& store)
{
    if (store.EnsureDefaults()) {
        m_settings = TGameSettings{};
        m_winnableDeals = SettingDefault(TSetting::Winnable) != 0;
    } else {
        m_settings.FaceStyle = store.ReadFace();
        m_settings.MapNumber = static_cast<std::uint8_t>(store.ReadMapId() + 1);
        m_settings.BackgroundIndex = store.ReadBackground();
        m_settings.HintSpeed = store.ReadHintSpeed();
        m_winnableDeals = store.Read(TSetting::Winnable) != 0;
    }
    m_board.UndoStack().Clear();
    m_board.CreateTiles(m_settings.MapNumber);
    m_progress = std::make_unique<TKanaProgress>(store.DatabasePath());
}

void TGameControl::FormShow()
{
    m_deal.Start(m_firstDeal != 0 ? m_firstDeal : FreshDealNumber());
    m_effects.ShowDealNumber(m_deal.DealNumber());
    ClearRedo();
    m_board.DealTiles();
    DrawBoard();
    UpdateStatus();
}

void TGameControl::OptionsChanged(const TOptionsChoice& choice)
{
    m_settings.FaceStyle = choice.Settings.FaceStyle;
    m_settings.BackgroundIndex = choice.Settings.BackgroundIndex;
    m_settings.HintSpeed = choice.Settings.HintSpeed;
    if (choice.MapChanged) {
        m_settings.MapNumber = choice.Settings.MapNumber;
        StartNewGame();
    }
    DrawBoard();
}

void TGameControl::UpdateStatus()
{
    m_effects.SetStatusText(TStatusPanel::TilesLeft,
                            "Tiles left:  " + std::to_string(m_board.PresentCount()) + "/" +
                                std::to_string(TileCount));
    m_effects.SetStatusText(TStatusPanel::Hints, "Hints:  " + std::to_string(m_hintCount));
}

void TGameControl::DrawBoard()
{
    m_board.MarkCovered();
    m_board.LinkNeighbours();
    m_effects.RepaintBoard();
}

TTileNumber TGameControl::HitTest(int x, int y) const
{
    TTileNumber hit = 0;
    int hitLayer = -1;
    for (const TTileClass& tile : m_board.Tiles()) {
        // Ties keep the lowest number: only a strictly higher layer replaces it.
        if (tile.Z > hitLayer && InHitArea(tile, x, y) && m_board.IsFree(tile.Number())) {
            hit = tile.Number();
            hitLayer = tile.Z;
        }
    }
    return hit;
}

void TGameControl::BackgroundImageMouseDown(int x, int y)
{
    PressTile(m_paused ? 0 : HitTest(x, y));
}

void TGameControl::PressTile(TTileNumber number)
{
    if (m_paused) {
        SetPaused(false);
        return;
    }
    m_effects.EnableGameTimer(true);
    const TTileNumber hit =
        number >= 1 && number <= TileCount && m_board.IsFree(number) ? number : 0;
    const TTileNumber selected = m_board.SelectedTile();
    if (hit == selected) {
        m_board.ClearSelection();
        DrawBoard();
    } else if (selected != 0 && hit != 0 &&
               m_board.Tiles()[selected].Face() == m_board.Tiles()[hit].Face()) {
        // The selected tile is not tested again: it was free when selected.
        ClearRedo();
        RemovePair(selected, hit);
    } else if (selected != 0 && hit != 0) {
        // Nothing changes in play; the player hears and sees both kana.
        const int selectedFace = m_board.Tiles()[selected].Face();
        const int pressedFace = m_board.Tiles()[hit].Face();
        m_effects.SpeakPair(selectedFace, pressedFace);
        m_effects.ShowConfusion(selectedFace, pressedFace);
        RecordProgress(
            [&](TKanaProgress& progress) { progress.AddConfusion(selectedFace, pressedFace); });
    } else if (selected == 0 && hit != 0) {
        m_board.Select(hit);
        // Sound first: it should start as close to the press as it can.
        m_effects.Speak(m_board.Tiles()[hit].Face());
        DrawBoard();
    }
}

void TGameControl::RemovePair(TTileNumber first, TTileNumber second)
{
    if (m_blink && (Holds(m_blink->Pair, first) || Holds(m_blink->Pair, second))) {
        EndHintBlink();
    }
    m_effects.Speak(m_board.Tiles()[first].Face());
    m_board.UndoStack().Push(TTilePair{first, second});
    m_effects.EnableUndo(true);
    m_board.ClearSelection();
    for (const TTileNumber number : {first, second}) {
        m_board.Tiles()[number].Present = false;
    }
    UpdateStatus();
    DrawBoard();
    // A redo removes the pair again, and counts again: it is played once more.
    const int face = m_board.Tiles()[first].Face();
    RecordProgress([face](TKanaProgress& progress) { progress.AddMatched(face); });
    const int left = m_board.PresentCount();
    if (left >= 1 && left <= 9 && m_board.CheckLost()) {
        return;
    }
    if (left == 0) {
        Win();
    } else if (!m_board.FindMove()) {
        m_effects.ShowInformation(NoMovesText);
    }
}

void TGameControl::Win()
{
    const std::string scoreText = NextElapsedText();
    const std::int32_t hints = m_hintCount;
    const std::string mapName = MapName(m_settings.MapNumber);
    m_board.UndoStack().Clear();
    ClearRedo();
    m_effects.EnableUndo(false);
    m_effects.EnableHintAndShuffle(false);
    m_effects.EnableGameTimer(false);
    m_effects.ShowWinner(scoreText, hints, mapName);
}

void TGameControl::UndoActionExecute()
{
    EndHintBlink();
    if (m_paused) {
        return;
    }
    if (const auto pair = m_board.UndoStack().Pop()) {
        m_board.Tiles()[pair->First].Present = true;
        m_board.Tiles()[pair->Second].Present = true;
        m_redo.Push(*pair);
        m_effects.EnableRedo(true);
        DrawBoard();
    }
    if (m_board.UndoCount() == 0) {
        m_effects.EnableUndo(false);
    }
    UpdateStatus();
}

void TGameControl::RedoActionExecute()
{
    if (m_paused) {
        return;
    }
    const auto pair = m_redo.Pop();
    if (!pair) {
        return;
    }
    if (m_redo.Count() == 0) {
        m_effects.EnableRedo(false);
    }
    // Nothing but undo and redo changed the board since the pair came back,
    // so both tiles are free again; a selection elsewhere is dropped.
    m_board.ClearSelection();
    RemovePair(pair->First, pair->Second);
}

void TGameControl::ClearRedo()
{
    // Reported only when something could be redone, so that plain play asks
    // nothing new of the window.
    if (m_redo.Count() > 0) {
        m_redo.Clear();
        m_effects.EnableRedo(false);
    }
}

void TGameControl::ShuffleActionExecute()
{
    if (m_paused) {
        return;
    }
    EndHintBlink();
    ClearRedo();
    if (m_winnableDeals) {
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
    PlayDeal(m_winnableDeals
                 ? FirstWinnableDeal(m_settings.MapNumber, fresh, m_winnableBudget.DealSolve,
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
    m_board.LoadMapPositions(m_settings.MapNumber);
    // The deal clears the selection; DrawBoard brings coverage and neighbours up to date.
    m_board.DealTiles();
    DrawBoard();
    m_elapsedSeconds = 0;
    m_hintCount = 0;
    UpdateStatus();
    m_effects.EnableHintAndShuffle(true);
    m_effects.EnableGameTimer(true);
}

void TGameControl::PauseActionExecute()
{
    SetPaused(!m_paused);
}

void TGameControl::SetPaused(bool paused)
{
    if (paused == m_paused) {
        return;
    }
    m_paused = paused;
    if (paused) {
        EndHintBlink();
        m_effects.EnableGameTimer(false);
    }
    m_effects.ShowPaused(paused);
    m_effects.RepaintBoard();
}

void TGameControl::HintActionExecute()
{
    if (m_paused) {
        return;
    }
    std::optional<TTilePair> pair;
    if (m_winnableDeals) {
        pair = m_winningLine.FirstMove(m_board, m_winnableBudget.HintSolve);
    }
    if (!pair) {
        pair = m_board.FindMove();
    }
    if (!pair) {
        m_effects.ShowInformation(NoMovesText);
        return;
    }
    m_elapsedSeconds = SaturatingAdd(m_elapsedSeconds, HintPenaltySeconds);
    m_hintCount = SaturatingAdd(m_hintCount, 1);
    UpdateStatus();
    EndHintBlink();
    m_blink = THintBlink{*pair, 0};
    SetHinted(*pair, true);
    // Both tiles of a pair share one face: it is spoken once.
    const int face = m_board.Tiles()[pair->First].Face();
    m_effects.Speak(face);
    DrawBoard();
    m_effects.StartBlinkTimer(HintBlinkHalf(m_settings.HintSpeed));
    RecordProgress([face](TKanaProgress& progress) { progress.AddHinted(face); });
}

void TGameControl::HintBlinkTimer()
{
    if (!m_blink) {
        m_effects.StopBlinkTimer();
        return;
    }
    ++m_blink->HalvesDone;
    SetHinted(m_blink->Pair, m_blink->HalvesDone % 2 == 0);
    if (m_blink->HalvesDone >= HintBlinkLastHalf) {
        m_blink.reset();
        m_effects.StopBlinkTimer();
    }
    DrawBoard();
}

void TGameControl::EndHintBlink()
{
    if (m_blink) {
        SetHinted(m_blink->Pair, false);
        m_blink.reset();
        m_effects.StopBlinkTimer();
    }
}

void TGameControl::SetHinted(const TTilePair& pair, bool hinted)
{
    m_board.Tiles()[pair.First].Hinted = hinted;
    m_board.Tiles()[pair.Second].Hinted = hinted;
}

void TGameControl::GameTimerTimer()
{
    m_effects.SetStatusText(TStatusPanel::Time, "Time:  " + NextElapsedText());
}

std::string TGameControl::NextElapsedText()
{
    m_elapsedSeconds = SaturatingAdd(m_elapsedSeconds, 1);
    return ClockText(m_elapsedSeconds);
}

std::string TGameControl::ClockText(std::int32_t seconds)
{
    const std::int32_t t = seconds < 0 ? 0 : seconds;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%d:%02d:%02d", static_cast<int>(t / 3600),
                  static_cast<int>(t / 60 % 60), static_cast<int>(t % 60));
    return text.data();
}

std::chrono::microseconds TGameControl::HintBlinkHalf(std::uint8_t hintSpeed)
{
    return hintSpeed < HintBlinkHalves.size() ? HintBlinkHalves[hintSpeed] : DefaultHintBlinkHalf;
}
