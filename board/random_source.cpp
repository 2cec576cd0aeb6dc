// The game's random source, seeded from the high-resolution clock.
#include "board/random_source.h"

#include <chrono>
#include <cstdint>
#include <utility>

void TClockSeededRandom::Seed()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq sequence{static_cast<std::uint32_t>(ticks),
                           static_cast<std::uint32_t>(ticks >> 32)};
    m_engine.seed(sequence);
}

namespace {

int DrawFrom(std::mt19937& engine, int low, int high)
{
    if (high < low) {
        std::swap(low, high);
    }
    return std::uniform_int_distribution<int>(low, high)(engine);
}

} // namespace

int TClockSeededRandom::Draw(int low, int high)
{
    return DrawFrom(m_engine, low, high);
}

int TFixedSeedRandom::Draw(int low, int high)
{
    return DrawFrom(m_engine, low, high);
}
