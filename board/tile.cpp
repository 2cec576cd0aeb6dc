// The tile record's constructor.
#include "board/tile.h"

TTileClass::TTileClass(TTileNumber number)
    : m_number(number), m_face(static_cast<std::uint8_t>((number - 1) / TilesPerFace))
{
}
