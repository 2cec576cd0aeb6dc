// SplitMix64: a fast, well-mixed stream of 64-bit numbers from one seed, for
// the solver's hash keys and the order of its preferences (not for deals).
#pragma once

#include <cstdint>

// The next number of the stream; advances seed.
inline std::uint64_t SplitMix(std::uint64_t& seed)
{
    std::uint64_t value = (seed += 0x9e3779b97f4a7c15ULL);
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}
