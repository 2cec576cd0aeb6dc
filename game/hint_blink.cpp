#include "game/hint_blink.h"

#include <array>

#include "board/board.h"
#include "game/game_effects.h"

namespace {

constexpr int BlinkCycles = 5;
// The blink is over when its last cycle turns the pair off.
constexpr int LastHalf = 2 * BlinkCycles - 1;

// Each half of a blink cycle, by HintSpeed 0 (short), 1 (medium), 2 (long).
constexpr std::array<std::chrono::microseconds, 3> Halves{std::chrono::microseconds{400000},
                                                          std::chrono::microseconds{900000},
                                                          std::chrono::microseconds{1400000}};
constexpr std::chrono::microseconds DefaultHalf{900000};

} // namespace

void THintBlink::Start(const TTilePair& pair, std::uint8_t hintSpeed)
{
    End();
    m_blink = TRun{pair, 0};
    Light(true);
    m_redraw();
    m_effects.StartBlinkTimer(Half(hintSpeed));
}

void THintBlink::Advance()
{
    if (!m_blink) {
        m_effects.StopBlinkTimer();
        return;
    }
    ++m_blink->HalvesDone;
    Light(m_blink->HalvesDone % 2 == 0);
    if (m_blink->HalvesDone >= LastHalf) {
        m_blink.reset();
        m_effects.StopBlinkTimer();
    }
    m_redraw();
}

void THintBlink::End()
{
    if (m_blink) {
        Light(false);
        m_blink.reset();
        m_effects.StopBlinkTimer();
    }
}

bool THintBlink::Involves(TTileNumber tile) const
{
    return m_blink && (m_blink->Pair.First == tile || m_blink->Pair.Second == tile);
}

std::chrono::microseconds THintBlink::Half(std::uint8_t hintSpeed)
{
    return hintSpeed < Halves.size() ? Halves[hintSpeed] : DefaultHalf;
}

void THintBlink::Light(bool lit)
{
    m_board.Tiles()[m_blink->Pair.First].Hinted = lit;
    m_board.Tiles()[m_blink->Pair.Second].Hinted = lit;
}
