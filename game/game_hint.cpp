// The hint: the pair it lights, what it costs, and the background search
// that finds it on a winning line.
#include "game/game_control.h"

#include <algorithm>

#include "game/game_effects.h"

namespace {

constexpr std::int32_t HintPenaltySeconds = 10;

} // namespace

void TGameControl::Hint()
{
    if (m_paused) {
        return;
    }
    // Nothing to shuffle: the game is over.
    if (m_board.IsLostPosition()) {
        TellLoss();
        return;
    }
    std::optional<TTilePair> pair;
    // In Listen the hint shows the kana called: any other pair would be a miss.
    if (m_call) {
        pair = CalledPairToShow(m_call->Face);
    }
    if (!pair && !m_line.empty()) {
        pair = m_line.front();
    } else if (!pair && WinnableDeals()) {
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
    m_blink.Start(pair, Settings().HintSpeed);
    // Both tiles of a pair share one face: it is spoken once.
    const int face = m_board.Tiles()[pair.First].Face();
    if (speak) {
        m_effects.Speak(face);
    }
    RecordProgress({TProgressEvent::TKind::Hinted, face, 0});
}

void TGameControl::AdvanceHintBlink()
{
    m_blink.Advance();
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
    if (played && TakeFromLine(*played)) {
        // The rest of a winning line still wins: nothing to search.
        m_hintWorker.Cancel();
        KeepCallCurrent();
        return;
    }
    m_line.clear();
    KeepCallCurrent();
    if (!WinnableDeals() || m_board.PresentCount() == 0) {
        m_hintWorker.Cancel();
        return;
    }
    m_hintWorker.Start(TSolverPosition::FromBoard(m_board), m_generation,
                       CpuBudget(m_winnableBudget.HintSearch));
}

bool TGameControl::IsFreePair(const TTilePair& pair) const
{
    return m_board.IsFree(pair.First) && m_board.IsFree(pair.Second);
}

std::optional<TTilePair> TGameControl::CalledPairToShow(int face) const
{
    for (const TTilePair& step : m_line) {
        if (m_board.Tiles()[step.First].Face() == face && IsFreePair(step)) {
            return step;
        }
    }
    const std::vector<TTilePair> pairs = FreePairsOf(face);
    return pairs.empty() ? std::nullopt : std::optional<TTilePair>(pairs.front());
}

bool TGameControl::TakeFromLine(const TTilePair& played)
{
    // Removing tiles never covers or hems in another, so any pair of a winning
    // line, played early, leaves the rest of the line playable in its order.
    const auto step = std::find_if(m_line.begin(), m_line.end(),
                                   [&](const TTilePair& pair) { return pair.SameTiles(played); });
    if (step == m_line.end()) {
        return false;
    }
    m_line.erase(step);
    return true;
}

void TGameControl::ClearNotice()
{
    if (m_noticeShown) {
        m_effects.SetStatusText(TStatusPanel::Notice, "");
        m_noticeShown = false;
    }
}
