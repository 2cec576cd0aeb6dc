// The hint: the pair it lights, what it costs, and its blink.
#include "game/game_control.h"

#include <array>

#include "game/game_effects.h"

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

} // namespace

void TGameControl::HintActionExecute()
{
    if (m_paused) {
        return;
    }
    // Nothing to shuffle: the game is over.
    if (m_board.IsLostPosition()) {
        m_board.CheckLost();
        return;
    }
    std::optional<TTilePair> pair;
    // In Listen the hint shows the kana called: any other pair would be a miss.
    if (const std::vector<TTilePair> called =
            m_call ? FreePairsOf(m_call->Face) : std::vector<TTilePair>{};
        !called.empty()) {
        pair = called.front();
    } else if (!m_line.empty()) {
        pair = m_line.front();
    } else if (WinnableDeals()) {
        pair = m_winningLine.FirstMove(m_board, m_winnableBudget.HintSolve);
    }
    if (!pair) {
        pair = m_board.FindMove();
    }
    if (!pair) {
        m_effects.ShowInformation(NoMovesText);
        return;
    }
    ShowHint(*pair, true);
}

void TGameControl::ShowHint(const TTilePair& pair, bool speak)
{
    m_elapsedSeconds = SaturatingAdd(m_elapsedSeconds, HintPenaltySeconds);
    m_hintCount = SaturatingAdd(m_hintCount, 1);
    UpdateStatus();
    EndHintBlink();
    m_blink = THintBlink{pair, 0};
    SetHinted(pair, true);
    // Both tiles of a pair share one face: it is spoken once.
    const int face = m_board.Tiles()[pair.First].Face();
    if (speak) {
        m_effects.Speak(face);
    }
    DrawBoard();
    m_effects.StartBlinkTimer(HintBlinkHalf(Settings().HintSpeed));
    RecordProgress({TProgressEvent::TKind::Hinted, face, 0});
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

std::chrono::microseconds TGameControl::HintBlinkHalf(std::uint8_t hintSpeed)
{
    return hintSpeed < HintBlinkHalves.size() ? HintBlinkHalves[hintSpeed] : DefaultHintBlinkHalf;
}

void TGameControl::HintSearchDone(std::uint64_t generation, const TSolveResult& result)
{
    if (generation != m_generation) {
        return;
    }
    if (result.Verdict == TSolveVerdict::Winnable) {
        m_line = result.Sequence;
    } else if (result.Verdict == TSolveVerdict::Unwinnable && !m_noticeShown &&
               m_board.FindMove()) {
        m_effects.SetStatusText(TStatusPanel::Notice, NoWinningLineText);
        m_noticeShown = true;
    }
}

void TGameControl::PositionChanged(std::optional<TTilePair> played)
{
    ++m_generation;
    ClearNotice();
    KeepCallCurrent();
    const bool onLine =
        played && !m_line.empty() &&
        ((m_line.front().First == played->First && m_line.front().Second == played->Second) ||
         (m_line.front().First == played->Second && m_line.front().Second == played->First));
    if (onLine) {
        // The rest of a winning line still wins: nothing to search.
        m_line.erase(m_line.begin());
        m_hintWorker.Cancel();
        return;
    }
    m_line.clear();
    if (!WinnableDeals() || m_board.PresentCount() == 0) {
        m_hintWorker.Cancel();
        return;
    }
    m_hintWorker.Start(TSolverPosition::FromBoard(m_board), m_generation,
                       CpuBudget(m_winnableBudget.HintSearch));
}

void TGameControl::ClearNotice()
{
    if (m_noticeShown) {
        m_effects.SetStatusText(TStatusPanel::Notice, "");
        m_noticeShown = false;
    }
}
