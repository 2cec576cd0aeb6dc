// The blink of a hinted pair: lit, unlit, five times, at the hint speed's
// pace, on the window's blink timer.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "board/undo_stack.h"

class TBoard;
class TGameEffects;

class THintBlink {
public:
    // `redraw` brings the board's picture up to date with the lit tiles.
    THintBlink(TBoard& board, TGameEffects& effects, std::function<void()> redraw)
        : m_board(board), m_effects(effects), m_redraw(std::move(redraw))
    {
    }

    // Lights the pair, redraws and starts the timer; a blink already running
    // ends first.
    void Start(const TTilePair& pair, std::uint8_t hintSpeed);
    // One half cycle has passed: the pair turns off or on and is redrawn, and
    // the last half ends the blink.
    void Advance();
    // Ends a running blink at once, leaving no tile lit; the caller redraws.
    void End();
    bool IsRunning() const { return m_blink.has_value(); }
    // Whether the blinking pair holds this tile.
    bool Involves(TTileNumber tile) const;

    // How long each half of a blink cycle lasts for a HintSpeed value.
    static std::chrono::microseconds Half(std::uint8_t hintSpeed);

private:
    void Light(bool lit);

    // The pair and how many half cycles of its blink have passed: lit in the
    // even halves, unlit in the odd ones.
    struct TRun {
        TTilePair Pair;
        int HalvesDone = 0;
    };

    TBoard& m_board;
    TGameEffects& m_effects;
    std::function<void()> m_redraw;
    std::optional<TRun> m_blink;
};
