// The random source of the game in play: a numbered deal that can start over
// from its number, so a restart deals the same board again. Every start is a
// game of its own, counted from 1.
#pragma once

#include <cstdint>

#include "board/random_source.h"

class TDealSource final : public TRandomSource {
public:
    void Start(std::uint32_t dealNumber)
    {
        m_deal = TDealRandom(dealNumber);
        ++m_starts;
    }
    std::int64_t Starts() const { return m_starts; }
    std::uint32_t DealNumber() const { return m_deal.DealNumber(); }
    void Seed() override { m_deal.Seed(); }
    int Draw(int low, int high) override { return m_deal.Draw(low, high); }

private:
    TDealRandom m_deal{1};
    std::int64_t m_starts = 0;
};
