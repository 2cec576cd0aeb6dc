// The progress per kana: each event of play stamped and queued, then written
// with the others of its repaint (or of up to a second) in one transaction
// once the window has repainted the board; a failure shown once per game.
#include "game/game_control.h"

#include <utility>

#include "game/game_effects.h"
#include "store/kana_progress.h"
#include "store/store_error.h"

namespace {

constexpr std::chrono::milliseconds ProgressWriteGap{1000};
// The romanisation settings, as stored.
constexpr int RomajiNever = 0;
constexpr int RomajiSelectedTileOnly = 1;

bool HasOtherFace(TKanaEventKind kind)
{
    return kind == TKanaEventKind::Mismatched || IsRecallMiss(kind);
}

std::int64_t UnixMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

void TGameControl::RecordProgress(const TProgressEvent& event)
{
    if (!m_progress) {
        return;
    }
    // While a flush is pending, it takes this event along.
    const bool flushPending = !m_queuedProgress.empty();
    TKanaEvent logged;
    logged.At = UnixMilliseconds();
    logged.Game = m_deal.Starts();
    logged.Romaji = Settings().Romaji;
    logged.Face = event.Face;
    logged.Kind = event.Kind;
    if (HasOtherFace(event.Kind)) {
        logged.Other = event.OtherFace;
    }
    m_queuedProgress.push_back(logged);
    if (!flushPending && !m_effects.ScheduleProgressWrite()) {
        FlushProgress();
    }
}

std::chrono::milliseconds TGameControl::ProgressWriteDelay() const
{
    if (!m_lastProgressWrite) {
        return std::chrono::milliseconds{0};
    }
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - *m_lastProgressWrite);
    return since >= ProgressWriteGap ? std::chrono::milliseconds{0} : ProgressWriteGap - since;
}

void TGameControl::FlushProgress()
{
    // Taken out first: the error box of a failed write runs an event loop,
    // in which play may queue more and another flush may run.
    const std::vector<TKanaEvent> events = std::exchange(m_queuedProgress, {});
    if (events.empty() || !m_progress) {
        return;
    }
    m_lastProgressWrite = std::chrono::steady_clock::now();
    try {
        m_progress->Append(events);
    } catch (const TStoreError& error) {
        if (!m_progressErrorShown) {
            m_progressErrorShown = true;
            m_effects.ShowInformation(error.what());
        }
    }
}

void TGameControl::RomajiLookedUp(TTileNumber tile)
{
    if (tile < 1 || tile > TileCount || m_paused) {
        return;
    }
    const TTileClass& looked = m_board.Tiles()[tile];
    const bool hidden = Settings().Romaji == RomajiNever ||
                        (Settings().Romaji == RomajiSelectedTileOnly && !looked.Selected);
    if (hidden) {
        RecordProgress({TKanaEventKind::Peeked, looked.Face()});
    }
}

void TGameControl::SetRomaji(int romaji)
{
    TGameSettings settings = Settings();
    settings.Romaji = static_cast<std::uint8_t>(romaji);
    m_settings.Adopt(settings);
}
