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

inline constexpr const char* NoMovesText =
    "There are no more moves available.\nPlease shuffle the tiles.";

class TGameControl {
public:
    TGameControl(TGameEffects& effects, TRandomSource& random);
    TGameControl(const TGameControl&) = delete;
    TGameControl& operator=(const TGameControl&) = delete;

    TBoard& Board() { return m_board; }
    const TBoard& Board() const { return m_board; }
    const TGameSettings& Settings() const { return m_settings; }
    void SetSettings(const TGameSettings& settings) { m_settings = settings; }
    std::int32_t ElapsedSeconds() const { return m_elapsedSeconds; }
    std::int32_t HintCount() const { return m_hintCount; }
    // Puts the clock and the hint count where a saved or scripted game stands.
    void SetClock(std::int32_t elapsedSeconds, std::int32_t hintCount)
    {
        m_elapsedSeconds = elapsedSeconds;
        m_hintCount = hintCount;
    }

    // Start-up: reads the settings (writing the defaults on a first start) and
    // creates the tiles on the current map. Draws nothing. Store errors pass
    // through, and the steps after the failing read do not run.
    void FormCreate(TRegOptions& store);
    // First showing: the first deal, drawing and status. The clock waits for
    // the first press.
    void FormShow();
    // The Options dialog reported its choices: takes face, background and hint
    // speed, and on a changed map the map too, with a new game; then redraws.
    // Closing the dialog after a map change is left to the caller.
    void OptionsChanged(const TOptionsChoice& choice);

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

    TBoard m_board;
    TGameSettings m_settings;
    std::int32_t m_elapsedSeconds = 0;
    std::int32_t m_hintCount = 0;
    TGameEffects& m_effects;
    std::optional<THintBlink> m_blink;
};
