// Which two tiles make a pair: tiles of the same face, and in Sound pairs one
// kana tile with one speaker tile. The board's analysis, the deal's repair,
// the rules' presses and the solver all ask here.
#pragma once

#include <cstdint>

#include "board/tile.h"

class TDealRandom;
class TTileArray;

constexpr bool KindsPair(TTileKind a, TTileKind b)
{
    return a == TTileKind::Plain ? b == TTileKind::Plain : b != TTileKind::Plain && a != b;
}

inline bool TilesPair(const TTileClass& a, const TTileClass& b)
{
    return a.Face() == b.Face() && KindsPair(a.Kind, b.Kind);
}

// Makes every tile plain, or, for Sound pairs, two of each face's four tiles
// speaker tiles and the other two kana tiles, which two drawn from the deal
// number alone (game/sound_pair_deal.h draws them along a winning line
// where it can, as most deals drawn this way cannot be won).
void AssignTileKinds(TTileArray& tiles, bool soundPairs, std::uint32_t dealNumber);
// The random numbers speakers are drawn from: a stream of the deal number's
// own, apart from the deal's, the same on every machine.
TDealRandom SpeakerRandom(std::uint32_t dealNumber);
