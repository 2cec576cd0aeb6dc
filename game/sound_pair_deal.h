// Sound pairs: which tiles of a dealt board are speakers. Drawn freely, two
// of each kana's four tiles almost always leave some kana whose tiles block
// one another under the mixed rule (a kana over its speaker in two stacks),
// and the deal cannot be won. So the speakers follow a winning line of the
// deal under the plain rule: each pair of the line becomes one kana and one
// speaker tile, which is which drawn from the deal number, and the same line
// wins under the mixed rule. The line is searched within a fixed number of
// solver nodes, so a numbered deal shows the same speakers on every machine;
// a deal with no line found within them has its speakers drawn freely.
#pragma once

#include <cstdint>
#include <vector>

#include "board/undo_stack.h"

class TBoard;

// Solver nodes for the plain line: most deals take a few hundred.
inline constexpr std::uint64_t SoundPairsLineNodes = 3000;

// Gives the present tiles their kinds for Sound pairs; returns the winning
// line they follow, empty when they were drawn freely.
std::vector<TTilePair> AssignSoundPairs(TBoard& board, std::uint32_t dealNumber);
