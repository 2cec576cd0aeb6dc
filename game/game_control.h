// The running game: play, undo, shuffle, new game, win and loss, the hint and
// the game clock. Plain C++; the main window owns it and delegates to it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "board/undo_stack.h"
#include "game/deal_source.h"
#include "game/game_settings.h"

class TGameEffects;
class TRandomSource;
class TRegOptions;

inline constexpr int WM_OPTIONSCHANGED = 0x0401;
inline constexpr int OptionsMapChanged = 4; // the LParam that asks for a new game

// Fresh deals are numbered 1..MaxFreshDealNumber; any number 1..MaxDealNumber
// can be asked for.
inline constexpr std::uint32_t MaxFreshDealNumber = 1000000;
inline constexpr std::uint32_t MaxDealNumber = 2147483647;

inline constexpr const char* NoMovesText =
    "There are no more moves available.\nPlease shuffle the tiles.";

class TGameControl {
public:
    // random picks the number of each fresh deal; the deal itself draws from
    // a source derived from that number alone.
    TGameControl(TGameEffects& effects, TRandomSource& random);
    TGameControl(const TGameControl&) = delete;
    TGameControl& operator=(const TGameControl&) = delete;

private:
    // Declared before Board, which keeps a reference to it.
    TDealSource m_deal;

public:
    TBoard Board;
    TGameSettings Settings;
    std::int32_t ElapsedSeconds = 0;
    std::int32_t HintCount = 0;

    // Start-up: reads the settings (writing the defaults on a first start) and
    // creates the tiles on the current map. Draws nothing. Store errors pass
    // through, and the steps after the failing read do not run.
    void FormCreate(TRegOptions& store);
    // First showing: the first deal, drawing and status. The clock waits for
    // the first press.
    void FormShow();
    // The Options dialog reported its choices; returns the message result 1.
    // choices.MapNumber is read only when lParam is OptionsMapChanged; build
    // choices with SettingsFromChoices. Closing the dialog after a map change
    // is left to the caller.
    int OptionsChanged(const TGameSettings& choices, int lParam);
    // The dialog's four choices as settings; the map index 0..6 becomes map
    // number 1..7, computed in 8 bits.
    static TGameSettings SettingsFromChoices(std::uint8_t faceChoice, std::uint8_t backgroundChoice,
                                             std::uint8_t mapChoice, std::uint8_t hintChoice);

    void UpdateStatus();
    // Brings coverage and neighbours up to date, then repaints.
    void DrawBoard();

    // A press on the board image at pixel (x, y): PressTile of the tile hit.
    void BackgroundImageMouseDown(int x, int y);
    // A press on this tile (0, or a tile that is not free, is a press beside
    // every tile). While paused, any press only resumes.
    void PressTile(TTileNumber number);
    // The topmost free tile whose hit area holds (x, y), or 0.
    TTileNumber HitTest(int x, int y) const;

    void UndoActionExecute();
    // Removes again the pair the last undo brought back.
    void RedoActionExecute();
    bool CanRedo() const { return m_redo.Count() > 0; }
    void ShuffleActionExecute();
    void NewGameActionExecute();
    // A new game on a fresh deal number.
    void StartNewGame();
    // A new game on this deal number (0 counts as 1; numbers past
    // MaxDealNumber as MaxDealNumber).
    void PlayDeal(std::uint32_t dealNumber);
    // The current deal again, from its start.
    void RestartActionExecute();
    std::uint32_t DealNumber() const { return m_deal.DealNumber(); }
    // The deal FormShow starts with instead of a fresh one.
    void SetFirstDeal(std::uint32_t dealNumber) { m_firstDeal = dealNumber; }

    // Hides the board and stops the clock, or shows the board again; the
    // clock then waits for the next press, as at the start of a game.
    void PauseActionExecute();
    bool IsPaused() const { return m_paused; }
    void HintActionExecute();
    void GameTimerTimer();
    std::string NextElapsedText();

    // True while a hint blinks; a close requested meanwhile must wait for it.
    bool IsHinting() const { return m_hintDepth > 0; }

    // H:MM:SS with unpadded, unlimited hours; negative counts show as 0:00:00.
    static std::string ClockText(std::int32_t seconds);
    // How long each half of a hint blink lasts for a HintSpeed value.
    static std::chrono::microseconds HintBlinkHalf(std::uint8_t hintSpeed);

private:
    void RemovePair(TTileNumber first, TTileNumber second);
    void ClearRedo();
    void SetPaused(bool paused);
    std::uint32_t FreshDealNumber();
    void Win();
    void SetHinted(const TTilePair& pair, bool hinted);

    TGameEffects& m_effects;
    TRandomSource& m_dealPicker;
    TUndoStack m_redo;
    std::uint32_t m_firstDeal = 0;
    bool m_paused = false;
    int m_hintDepth = 0;
};
