// Sound pairs: two of each kana's tiles show the kana, two only a speaker, and
// a pair is one of each (board/pair_rule.h). Two tiles of one kind never pair
// and count as nothing; a speaker and a kana of another sound is a miss.
#include "game/game_control.h"

#include "board/pair_rule.h"
#include "game/game_effects.h"

bool TGameControl::SoundPairsPress(TTileNumber selected, TTileNumber hit)
{
    if (LearnMode() != TLearnMode::SoundPairs) {
        return false;
    }
    const TTileClass& first = m_board.Tiles()[selected];
    const TTileClass& second = m_board.Tiles()[hit];
    if (first.Kind == second.Kind) {
        m_effects.ShowLearnNotice(TLearnNotice::FindItsSound, second.Face());
        return true;
    }
    // The sound heard is the speaker's; the answer given, the kana tile.
    const TTileClass& speaker = first.Kind == TTileKind::Speaker ? first : second;
    const TTileClass& kana = first.Kind == TTileKind::Speaker ? second : first;
    if (TilesPair(first, second)) {
        RecordProgress({TKanaEventKind::PairedOk, speaker.Face()});
        ++m_tally.Asked;
        m_tally.FirstTry += m_pairMissed ? 0 : 1;
        return false;
    }
    m_effects.SpeakPair(speaker.Face(), kana.Face());
    m_effects.ShowConfusion(first.Face(), second.Face());
    RecordProgress({TKanaEventKind::PairedMiss, speaker.Face(), kana.Face()});
    ++m_tally.Slips[{speaker.Face(), kana.Face()}];
    m_pairMissed = true;
    return true;
}
