// The deal numbers proven winnable in advance, a table per map, written by
// tools/dealtables (game/proven_deals.cpp is its output; the build never runs it).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "board/tile.h"

struct TProvenDealTable {
    // Ascending, each within 1..MaxDealNumber, each proven winnable.
    std::span<const std::uint32_t> Numbers;
    // DealTableChecksum(Numbers) as the generator wrote it.
    std::uint64_t Checksum = 0;
};

// Map number 1..MapCount at index number - 1.
extern const std::array<TProvenDealTable, MapCount> ProvenDealTables;

// FNV-1a over the numbers' bytes, least significant first: a table edited by
// hand or cut short no longer matches.
constexpr std::uint64_t DealTableChecksum(std::span<const std::uint32_t> numbers)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint32_t number : numbers) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (number >> shift) & 0xffU;
            hash *= 0x100000001b3ULL;
        }
    }
    return hash;
}

// Why a table cannot be used, or nothing when it can: empty, not ascending,
// out of range, or not matching its checksum.
std::optional<const char*> DealTableFault(const TProvenDealTable& table,
                                          std::uint32_t maxDealNumber);
