// The progress per kana: each event of play queued, then written to the store
// once the window has repainted the board; a failure shown once per game.
#include "game/game_control.h"

#include <utility>

#include "game/game_effects.h"
#include "store/kana_progress.h"
#include "store/store_error.h"

void TGameControl::RecordProgress(const TProgressEvent& event)
{
    if (!m_progress) {
        return;
    }
    // While a flush is pending, it takes this event along.
    const bool flushPending = !m_queuedProgress.empty();
    m_queuedProgress.push_back(event);
    if (!flushPending && !m_effects.ScheduleProgressWrite()) {
        FlushProgress();
    }
}

void TGameControl::FlushProgress()
{
    // Taken out first: the error box of a failed write runs an event loop,
    // in which play may queue more and another flush may run.
    const std::vector<TProgressEvent> events = std::exchange(m_queuedProgress, {});
    for (const TProgressEvent& event : events) {
        WriteProgress(event);
    }
}

void TGameControl::WriteProgress(const TProgressEvent& event)
{
    try {
        switch (event.Kind) {
        case TProgressEvent::TKind::Matched:
            m_progress->AddMatched(event.Face);
            break;
        case TProgressEvent::TKind::Hinted:
            m_progress->AddHinted(event.Face);
            break;
        case TProgressEvent::TKind::Confused:
            m_progress->AddConfusion(event.Face, event.OtherFace);
            break;
        }
    } catch (const TStoreError& error) {
        if (!m_progressErrorShown) {
            m_progressErrorShown = true;
            m_effects.ShowInformation(error.what());
        }
    }
}
