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
    : Board(effects, random), m_effects(effects)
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
    m_effects.EnableGameTimer(true);
    const TTileNumber hit = HitTest(x, y);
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
        RemovePair(selected, hit);
    } else if (selected == 0 && hit != 0) {
        Board.Tiles[hit].Selected = true;
        Board.SelectedTile = hit;
        DrawBoard();
    }
}

void TGameControl::RemovePair(TTileNumber first, TTileNumber second)
{
    if (m_blink && (Holds(m_blink->Pair, first) || Holds(m_blink->Pair, second))) {
        EndHintBlink();
    }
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
    m_effects.EnableUndo(false);
    m_effects.EnableHintAndShuffle(false);
    m_effects.EnableGameTimer(false);
    m_effects.ShowWinner(scoreText, hints, mapName);
}

void TGameControl::UndoActionExecute()
{
    EndHintBlink();
    if (const auto pair = Board.UndoStack.Pop()) {
        Board.Tiles[pair->First].Present = true;
        Board.Tiles[pair->Second].Present = true;
        DrawBoard();
    }
    if (Board.UndoCount() == 0) {
        m_effects.EnableUndo(false);
    }
    UpdateStatus();
}

void TGameControl::ShuffleActionExecute()
{
    EndHintBlink();
    Board.DealTiles();
    DrawBoard();
}

void TGameControl::NewGameActionExecute()
{
    StartNewGame();
}

void TGameControl::StartNewGame()
{
    EndHintBlink();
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
    EndHintBlink();
    m_blink = THintBlink{*pair, 0};
    SetHinted(*pair, true);
    DrawBoard();
    m_effects.StartBlinkTimer(HintBlinkHalf(Settings.HintSpeed));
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
