// The random numbers a deal draws. The deal takes its source from its caller,
// so tests can pass a scripted one and pin the exact result.
#pragma once

#include <cstdint>
#include <random>

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // Called twice per deal, before each exchange pass.
    virtual void Seed() = 0;
    // A uniformly drawn integer in low..high, both included.
    virtual int Draw(int low, int high) = 0;
};

// The game's own source: a Mersenne twister seeded from the high-resolution clock.
class TClockSeededRandom final : public TRandomSource {
public:
    void Seed() override;
    int Draw(int low, int high) override;

private:
    std::mt19937 m_engine;
};

// A reproducible source for tests and benchmarks: seeding does not reset it,
// so successive deals differ but every run deals the same.
class TFixedSeedRandom final : public TRandomSource {
public:
    explicit TFixedSeedRandom(unsigned seed) : m_engine(seed) {}
    void Seed() override {}
    int Draw(int low, int high) override;
    std::mt19937& Engine() { return m_engine; }

private:
    std::mt19937 m_engine;
};

// The source of a numbered deal: every random number of the game derives from
// the deal number alone, so the same number always deals the same board on
// every machine. The n-th Seed() reseeds from (deal number, n): the deal's two
// passes and each later shuffle draw from streams of their own.
class TDealRandom final : public TRandomSource {
public:
    explicit TDealRandom(std::uint32_t dealNumber);
    std::uint32_t DealNumber() const { return m_dealNumber; }
    void Seed() override;
    // Unbiased and the same with every standard library (std::uniform_int_distribution
    // may differ between them).
    int Draw(int low, int high) override;

private:
    std::uint32_t m_dealNumber;
    std::uint32_t m_seedCount = 0;
    std::mt19937 m_engine;
};
