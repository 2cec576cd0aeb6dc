// The running game: play, undo, shuffle, new game, win and loss, the hint and
// the game clock. Plain C++; the main window owns it and delegates to it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "board/board.h"
#include "game/game_settings.h"

class TGameEffects;
class TRandomSource;
class TRegOptions;

inline constexpr int WM_OPTIONSCHANGED = 0x0401;
inline constexpr int OptionsMapChanged = 4; // the LParam that asks for a new game

inline constexpr const char* NoMovesText =
    "There are no more moves available.\nPlease shuffle the tiles.";

class TGameControl {
public:
    TGameControl(TGameEffects& effects, TRandomSource& random);
    TGameControl(const TGameControl&) = delete;
    TGameControl& operator=(const TGameControl&) = delete;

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

    // A press on the board image at pixel (x, y).
    void BackgroundImageMouseDown(int x, int y);
    // The topmost free tile whose hit area holds (x, y), or 0.
    TTileNumber HitTest(int x, int y) const;

    void UndoActionExecute();
    void ShuffleActionExecute();
    void NewGameActionExecute();
    void StartNewGame();
    // Lights the first playable pair and charges for it; the blink then runs
    // on the blink timer. A hint during a blink replaces it.
    void HintActionExecute();
    // One half cycle of the blink has passed.
    void HintBlinkTimer();
    // Ends a running blink at once, leaving no tile lit; the caller redraws.
    void EndHintBlink();
    bool IsBlinking() const { return m_blink.has_value(); }
    void GameTimerTimer();
    std::string NextElapsedText();

    // H:MM:SS with unpadded, unlimited hours; negative counts show as 0:00:00.
    static std::string ClockText(std::int32_t seconds);
    // How long each half of a hint blink lasts for a HintSpeed value.
    static std::chrono::microseconds HintBlinkHalf(std::uint8_t hintSpeed);

private:
    void RemovePair(TTileNumber first, TTileNumber second);
    void Win();
    void SetHinted(const TTilePair& pair, bool hinted);

    // The pair blinking and how many half cycles of its blink have passed:
    // lit in the even halves, unlit in the odd ones.
    struct THintBlink {
        TTilePair Pair;
        int HalvesDone = 0;
    };

    TGameEffects& m_effects;
    std::optional<THintBlink> m_blink;
};
