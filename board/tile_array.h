// The 184 tiles of the board, indexed by tile number 1..184.
#pragma once

#include <array>

#include "board/tile.h"

class TTileArray {
public:
    // Number must lie in 1..TileCount.
    TTileClass& operator[](int number);
    const TTileClass& operator[](int number) const;

    // Iteration runs in ascending tile number, the order that breaks every tie.
    auto begin() { return m_tiles.begin(); }
    auto end() { return m_tiles.end(); }
    auto begin() const { return m_tiles.begin(); }
    auto end() const { return m_tiles.end(); }

private:
    std::array<TTileClass, TileCount> m_tiles{};
};
