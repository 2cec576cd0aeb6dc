// The random numbers a deal draws. The deal takes its source from its caller,
// so tests can pass a scripted one and pin the exact result.
#pragma once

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
