// The game clock and Pause.
#include "game/game_control.h"

#include <array>
#include <cstdio>
#include <limits>

#include "game/game_effects.h"

// The counters would need decades of play to overflow; they stop at the top
// instead of wrapping, so nothing ever overflows.
std::int32_t TGameControl::SaturatingAdd(std::int32_t value, std::int32_t increment)
{
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    return value > top - increment ? top : value + increment;
}

void TGameControl::TogglePause()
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
    // The clock runs again from the moment the board shows: studying it is
    // playing. A won game has no clock left to run.
    if (!paused && m_board.PresentCount() > 0) {
        m_effects.EnableGameTimer(true);
    }
}

void TGameControl::TickClock()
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
