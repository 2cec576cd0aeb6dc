// Access to the tiles by number.
#include "board/tile_array.h"

#include <cassert>

namespace {

bool IsTileNumber(int number)
{
    return number >= 1 && number <= TileCount;
}

// A bad number reaches this detached stand-in instead of memory beyond the array;
// it is reset on every use, so nothing written to it is ever read back.
TTileClass& NoTile()
{
    static TTileClass none;
    none = TTileClass{};
    none.Present = false;
    return none;
}

} // namespace

TTileClass& TTileArray::operator[](int number)
{
    assert(IsTileNumber(number));
    if (!IsTileNumber(number)) {
        return NoTile();
    }
    return m_tiles[static_cast<std::size_t>(number - 1)];
}

const TTileClass& TTileArray::operator[](int number) const
{
    assert(IsTileNumber(number));
    if (!IsTileNumber(number)) {
        return NoTile();
    }
    return m_tiles[static_cast<std::size_t>(number - 1)];
}
