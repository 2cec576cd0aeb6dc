#include "board/numbered_deal.h"

TNumberedDeal::TNumberedDeal(int mapNumber, std::uint32_t dealNumber)
    : m_random(dealNumber), m_board(m_random)
{
    m_board.CreateTiles(mapNumber);
    // A full map always has a playable pair: a fresh deal is never lost.
    m_board.DealMap(mapNumber);
}
