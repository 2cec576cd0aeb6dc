// The progress per kana: each event of play written to the store, a failure
// shown once per game.
#include "game/game_control.h"

#include "game/game_effects.h"
#include "store/kana_progress.h"
#include "store/store_error.h"

void TGameControl::RecordProgress(const TProgressEvent& event)
{
    if (!m_progress) {
        return;
    }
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
