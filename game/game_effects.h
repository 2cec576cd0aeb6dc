// Everything the game rules ask of the main window: message boxes, the status
// bar, the board image, the commands' enabled states, the timers, the voice
// and the winner dialog.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "game/learn_tally.h"

// Notice: the fourth panel, for a word on the position (the confusion shows there too).
enum class TStatusPanel { TilesLeft = 0, Hints = 1, Time = 2, Notice = 3 };

enum class TLearnNotice { ListenAgain, FindItsSound };

class TGameEffects {
public:
    virtual ~TGameEffects() = default;
    // A modal information box with one OK button; returns when it is closed.
    virtual void ShowInformation(const std::string& text) = 0;
    // Starting a timer that already runs must not restart its interval.
    virtual void EnableGameTimer(bool enabled) = 0;
    virtual void EnableUndo(bool enabled) = 0;
    virtual void EnableHintAndShuffle(bool enabled) = 0;
    virtual void EnableRedo(bool enabled) = 0;
    // The number of the deal in play, shown beside the program's name.
    virtual void ShowDealNumber(std::uint32_t dealNumber) = 0;
    // The board is hidden (and Pause checked) while paused.
    virtual void ShowPaused(bool paused) = 0;
    virtual void SetStatusText(TStatusPanel panel, const std::string& text) = 0;
    // Paints the board as it stands (background, then every present tile).
    virtual void RepaintBoard() = 0;
    // Shows the winner dialog without blocking.
    virtual void ShowWinner(const std::string& scoreText, std::int32_t hintCount,
                            const std::string& mapName) = 0;
    // Calls TGameControl::AdvanceHintBlink every `half` until stopped; starting
    // a running timer restarts its interval. Must not spin.
    virtual void StartBlinkTimer(std::chrono::microseconds half) = 0;
    virtual void StopBlinkTimer() = 0;
    // Speaks the kana of a face (0..45); a new sound stops the one playing.
    virtual void Speak(int face) = 0;
    // Speaks `first`, then `second` once the first has ended.
    virtual void SpeakPair(int first, int second) = 0;
    // Shows for a moment, without a modal box, both kana of a press on the
    // wrong face: `selected` is the selected tile's face, `pressed` the other.
    virtual void ShowConfusion(int selected, int pressed) = 0;
    // Listen: a kana stands called (the status bar's speaker button shows and
    // R says it again), or none does.
    virtual void ShowCall(bool called) = 0;
    // A word of a learning mode below the board, for a while: a call missed
    // (`face` is the kana pressed), or two tiles of one kind in Sound pairs.
    virtual void ShowLearnNotice(TLearnNotice notice, int face) = 0;
    // Before the winner dialog: what the game's learning mode asked and how it went.
    virtual void ShowLearnTally(const TLearnTally& tally) = 0;
    // Play has queued progress per kana. True: the window calls
    // TGameControl::FlushProgress once the board has been repainted, so that a
    // write never delays the picture. False (a window that cannot): the rules
    // write at once.
    virtual bool ScheduleProgressWrite() = 0;
    // A store error the player must see: an error box above the window in use.
    virtual void ShowStoreError(const std::string& text) = 0;
    // Runs task on the game's own thread, from its event loop, soon; callable
    // from any thread (the hint's background search reports through it).
    virtual void PostToGame(std::function<void()> task) = 0;
};
