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

TDealRandom::TDealRandom(std::uint32_t dealNumber) : m_dealNumber(dealNumber)
{
    Seed();
}

void TDealRandom::Seed()
{
    std::seed_seq sequence{m_dealNumber, m_seedCount++};
    m_engine.seed(sequence);
}

int TDealRandom::Draw(int low, int high)
{
    if (high < low) {
        std::swap(low, high);
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Draws in the top part of the engine's range that would favour some
    // results are drawn again.
    constexpr std::uint64_t range = std::uint64_t{std::mt19937::max()} + 1;
    const std::uint64_t limit = range - range % span;
    std::uint64_t value = m_engine();
    while (value >= limit) {
        value = m_engine();
    }
    return static_cast<int>(low + static_cast<std::int64_t>(value % span));
}
