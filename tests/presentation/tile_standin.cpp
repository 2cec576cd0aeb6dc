// The tile constructor and tile array lookup, for test builds made before the
// board library exists.
#include "board/tile.h"
#include "board/tile_array.h"

TTileClass::TTileClass(TTileNumber number)
    : m_number(number), m_face(std::uint8_t((number - 1) / TilesPerFace))
{
}

TTileClass& TTileArray::operator[](int number)
{
    return m_tiles.at(std::size_t(number - 1));
}

const TTileClass& TTileArray::operator[](int number) const
{
    return m_tiles.at(std::size_t(number - 1));
}
