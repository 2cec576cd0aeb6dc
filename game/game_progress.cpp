// What play tells the log of learning events (game/progress_recorder.*): a
// match, a mismatch, a hint, a romanisation looked up while hidden.
#include "game/game_control.h"

#include "game/game_effects.h"

namespace {

// The romanisation settings, as stored.
constexpr int RomajiNever = 0;
constexpr int RomajiSelectedTileOnly = 1;
constexpr int RomajiUntilLearned = 3;

bool HasOtherFace(TKanaEventKind kind)
{
    return kind == TKanaEventKind::Mismatched || IsRecallMiss(kind);
}

} // namespace

void TGameControl::RecordProgress(const TProgressEvent& event)
{
    TKanaEvent logged;
    logged.Game = m_deal.Starts();
    logged.Mode = Settings().LearnMode;
    logged.Romaji = Settings().Romaji;
    logged.Ms = event.Ms;
    logged.Face = event.Face;
    logged.Kind = event.Kind;
    if (HasOtherFace(event.Kind)) {
        logged.Other = event.OtherFace;
    }
    m_progress.Record(logged);
}

void TGameControl::RomajiLookedUp(TTileNumber tile)
{
    if (tile < 1 || tile > TileCount || m_paused) {
        return;
    }
    const TTileClass& looked = m_board.Tiles()[tile];
    const int romaji = Settings().Romaji;
    const bool hidden = romaji == RomajiNever || LearnMode() == TLearnMode::Listen ||
                        (romaji == RomajiSelectedTileOnly && !looked.Selected) ||
                        (romaji == RomajiUntilLearned && m_knownFaces.test(looked.Face()));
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
