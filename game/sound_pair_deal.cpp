// The speaker tiles of a Sound pairs deal, along a winning line.
#include "game/sound_pair_deal.h"

#include <chrono>

#include "board/board.h"
#include "board/pair_rule.h"
#include "board/random_source.h"
#include "solver/solver.h"

std::vector<TTilePair> AssignSoundPairs(TBoard& board, std::uint32_t dealNumber)
{
    AssignTileKinds(board.Tiles(), false, dealNumber);
    TSolveBudget budget;
    budget.MaxNodes = SoundPairsLineNodes;
    // Only the nodes bound the search, so that every machine finds the same line.
    budget.MaxCpuTime = std::chrono::hours{1};
    const TSolveResult line = SolveFrom(TSolverPosition::FromBoard(board), budget);
    if (line.Verdict != TSolveVerdict::Winnable) {
        AssignTileKinds(board.Tiles(), true, dealNumber);
        return {};
    }
    TDealRandom random = SpeakerRandom(dealNumber);
    for (const TTilePair& pair : line.Sequence) {
        const bool firstSpeaks = random.Draw(0, 1) == 1;
        board.Tiles()[pair.First].Kind = firstSpeaks ? TTileKind::Speaker : TTileKind::Kana;
        board.Tiles()[pair.Second].Kind = firstSpeaks ? TTileKind::Kana : TTileKind::Speaker;
    }
    return line.Sequence;
}
