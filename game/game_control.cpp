// The running game: play, undo, shuffle, new game, win and loss, the hint and
// the game clock.
#include "game/game_control.h"

#include <array>
#include <cstdio>
#include <limits>

#include "board/map_table.h"
#include "board/placement.h"
#include "game/game_effects.h"
#include "store/reg_options.h"

namespace {

constexpr std::int32_t HintPenaltySeconds = 10;
constexpr int HintBlinkCycles = 5;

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

// Counts the hints in progress for as long as one blink runs, also when a
// nested handler leaves it by an exception.
class THintScope {
public:
    explicit THintScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~THintScope() { --m_depth; }
    THintScope(const THintScope&) = delete;
    THintScope& operator=(const THintScope&) = delete;

private:
    int& m_depth;
};

} // namespace

TGameControl::TGameControl(TGameEffects& effects, TRandomSource& random)
    : Board(effects, m_deal), m_effects(effects), m_dealPicker(random)
{
}

void TGameControl::FormCreate(TRegOptions& store)
{
    if (store.EnsureDefaults()) {
        Settings = TGameSettings{1, 1, 1, 1};
    } else {
        Settings.FaceStyle = store.ReadFace();
        Settings.MapNumber = static_cast<std::uint8_t>(store.ReadMapId() + 1);
        Settings.BackgroundIndex = store.ReadBackground();
        Settings.HintSpeed = store.ReadHintSpeed();
    }
    Board.UndoStack.Clear();
    Board.CreateTiles(Settings.MapNumber);
}

void TGameControl::FormShow()
{
    m_deal.Start(m_firstDeal != 0 ? m_firstDeal : FreshDealNumber());
    m_effects.ShowDealNumber(m_deal.DealNumber());
    ClearRedo();
    Board.DealTiles();
    DrawBoard();
    UpdateStatus();
}

TGameSettings TGameControl::SettingsFromChoices(std::uint8_t faceChoice,
                                                std::uint8_t backgroundChoice,
                                                std::uint8_t mapChoice, std::uint8_t hintChoice)
{
    return TGameSettings{faceChoice, static_cast<std::uint8_t>(mapChoice + 1), backgroundChoice,
                         hintChoice};
}

int TGameControl::OptionsChanged(const TGameSettings& choices, int lParam)
{
    Settings.FaceStyle = choices.FaceStyle;
    Settings.BackgroundIndex = choices.BackgroundIndex;
    Settings.HintSpeed = choices.HintSpeed;
    if (lParam == OptionsMapChanged) {
        Settings.MapNumber = choices.MapNumber;
        StartNewGame();
    }
    DrawBoard();
    return 1;
}

void TGameControl::UpdateStatus()
{
    m_effects.SetStatusText(TStatusPanel::TilesLeft,
                            "Tiles left:  " + std::to_string(Board.PresentCount()) + "/" +
                                std::to_string(TileCount));
    m_effects.SetStatusText(TStatusPanel::Hints, "Hints:  " + std::to_string(HintCount));
}

void TGameControl::DrawBoard()
{
    Board.MarkCovered();
    Board.LinkNeighbours();
    m_effects.RepaintBoard();
}

TTileNumber TGameControl::HitTest(int x, int y) const
{
    TTileNumber hit = 0;
    int hitLayer = -1;
    for (const TTileClass& tile : Board.Tiles) {
        // Ties keep the lowest number: only a strictly higher layer replaces it.
        if (tile.Z > hitLayer && InHitArea(tile, x, y) && Board.IsFree(tile.Number())) {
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
    const TTileNumber hit = number >= 1 && number <= TileCount && Board.IsFree(number) ? number : 0;
    const TTileNumber selected = Board.SelectedTile;
    if (hit == selected) {
        if (selected != 0) {
            Board.Tiles[selected].Selected = false;
        }
        Board.SelectedTile = 0;
        DrawBoard();
    } else if (selected != 0 && hit != 0 &&
               Board.Tiles[selected].Face() == Board.Tiles[hit].Face()) {
        // The selected tile is not tested again: it was free when selected.
        ClearRedo();
        RemovePair(selected, hit);
    } else if (selected == 0 && hit != 0) {
        Board.Tiles[hit].Selected = true;
        Board.SelectedTile = hit;
        DrawBoard();
    }
}

void TGameControl::RemovePair(TTileNumber first, TTileNumber second)
{
    Board.UndoStack.Push(TTilePair{first, second});
    m_effects.EnableUndo(true);
    for (const TTileNumber number : {first, second}) {
        Board.Tiles[number].Selected = false;
        Board.Tiles[number].Present = false;
    }
    Board.SelectedTile = 0;
    UpdateStatus();
    DrawBoard();
    const int left = Board.PresentCount();
    if (left >= 1 && left <= 9 && Board.CheckLost()) {
        return;
    }
    if (left == 0) {
        Win();
    } else if (!Board.FindMove()) {
        m_effects.ShowInformation(NoMovesText);
    }
}

void TGameControl::Win()
{
    const std::string scoreText = NextElapsedText();
    const std::int32_t hints = HintCount;
    const std::string mapName = MapName(Settings.MapNumber);
    Board.UndoStack.Clear();
    ClearRedo();
    m_effects.EnableUndo(false);
    m_effects.EnableHintAndShuffle(false);
    m_effects.EnableGameTimer(false);
    m_effects.ShowWinner(scoreText, hints, mapName);
}

void TGameControl::UndoActionExecute()
{
    if (m_paused) {
        return;
    }
    if (const auto pair = Board.UndoStack.Pop()) {
        Board.Tiles[pair->First].Present = true;
        Board.Tiles[pair->Second].Present = true;
        m_redo.Push(*pair);
        m_effects.EnableRedo(true);
        DrawBoard();
    }
    if (Board.UndoCount() == 0) {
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
    Board.ClearSelection();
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
    ClearRedo();
    Board.DealTiles();
    DrawBoard();
}

void TGameControl::NewGameActionExecute()
{
    StartNewGame();
}

void TGameControl::StartNewGame()
{
    PlayDeal(FreshDealNumber());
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
    SetPaused(false);
    ClearRedo();
    m_deal.Start(dealNumber < 1 ? 1 : dealNumber > MaxDealNumber ? MaxDealNumber : dealNumber);
    m_effects.ShowDealNumber(m_deal.DealNumber());
    Board.RestoreAllTiles();
    Board.LoadMapPositions(Settings.MapNumber);
    Board.DealTiles();
    Board.ClearNeighbours();
    Board.ClearSelection();
    Board.MarkCovered();
    Board.LinkNeighbours();
    DrawBoard();
    ElapsedSeconds = 0;
    HintCount = 0;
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
        m_effects.EnableGameTimer(false);
    }
    m_effects.ShowPaused(paused);
    m_effects.RepaintBoard();
}

void TGameControl::HintActionExecute()
{
    const auto pair = Board.FindMove();
    if (!pair) {
        m_effects.ShowInformation(NoMovesText);
        return;
    }
    ElapsedSeconds = SaturatingAdd(ElapsedSeconds, HintPenaltySeconds);
    HintCount = SaturatingAdd(HintCount, 1);
    UpdateStatus();
    const std::chrono::microseconds half = HintBlinkHalf(Settings.HintSpeed);
    const THintScope scope(m_hintDepth);
    // Handlers run nested in the waits may remove, move or redeal these two
    // tiles; the blink goes on with the same two numbers regardless.
    const TTilePair blinking = *pair;
    for (int cycle = 0; cycle < HintBlinkCycles; ++cycle) {
        SetHinted(blinking, true);
        DrawBoard();
        m_effects.WaitProcessingEvents(half);
        SetHinted(blinking, false);
        DrawBoard();
        m_effects.WaitProcessingEvents(half);
    }
}

void TGameControl::SetHinted(const TTilePair& pair, bool hinted)
{
    Board.Tiles[pair.First].Hinted = hinted;
    Board.Tiles[pair.Second].Hinted = hinted;
}

void TGameControl::GameTimerTimer()
{
    m_effects.SetStatusText(TStatusPanel::Time, "Time:  " + NextElapsedText());
}

std::string TGameControl::NextElapsedText()
{
    ElapsedSeconds = SaturatingAdd(ElapsedSeconds, 1);
    return ClockText(ElapsedSeconds);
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
