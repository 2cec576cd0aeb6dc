// Numbered deal N of a map on a board of its own, dealt exactly as Play Deal
// deals it in the game: the solver, the tools, the benchmarks and the tests
// all reach a numbered deal through this one road.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/random_source.h"

class TNumberedDeal {
public:
    TNumberedDeal(int mapNumber, std::uint32_t dealNumber);
    // The board refers to the random source beside it: neither may move.
    TNumberedDeal(const TNumberedDeal&) = delete;
    TNumberedDeal& operator=(const TNumberedDeal&) = delete;
    ~TNumberedDeal() = default;

    const TBoard& Board() const { return m_board; }
    // For playing the deal on; its random source deals Shuffle's next draws.
    TBoard& Board() { return m_board; }

private:
    TDealRandom m_random;
    TBoard m_board;
};
