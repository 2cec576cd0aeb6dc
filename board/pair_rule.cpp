// The speaker tiles of a Sound pairs deal.
#include "board/pair_rule.h"

#include <array>

#include "board/random_source.h"
#include "board/tile_array.h"

namespace {

// The six ways to choose two of a face's four tiles as speakers.
constexpr std::array<std::array<bool, TilesPerFace>, 6> SpeakerChoices{{
    {true, true, false, false},
    {true, false, true, false},
    {true, false, false, true},
    {false, true, true, false},
    {false, true, false, true},
    {false, false, true, true},
}};

constexpr std::uint32_t SpeakerStream = 0x9E3779B9U;

} // namespace

TDealRandom SpeakerRandom(std::uint32_t dealNumber)
{
    TDealRandom random(dealNumber ^ SpeakerStream);
    random.Seed();
    return random;
}

void AssignTileKinds(TTileArray& tiles, bool soundPairs, std::uint32_t dealNumber)
{
    TDealRandom random = SpeakerRandom(dealNumber);
    for (int face = 0; face < FaceCount; ++face) {
        const auto& choice = SpeakerChoices[static_cast<std::size_t>(
            random.Draw(0, static_cast<int>(SpeakerChoices.size()) - 1))];
        for (int which = 0; which < TilesPerFace; ++which) {
            TTileClass& tile = tiles[face * TilesPerFace + which + 1];
            tile.Kind = !soundPairs                               ? TTileKind::Plain
                        : choice[static_cast<std::size_t>(which)] ? TTileKind::Speaker
                                                                  : TTileKind::Kana;
        }
    }
}
