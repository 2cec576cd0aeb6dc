// The one board builder of the tests: exactly the listed tiles present, at
// the listed positions, every other tile removed and parked in one stack.
#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"

struct TTilePlacement {
    int Number = 0;
    int X = 0;
    int Y = 0;
    int Z = 0;
    bool Present = true;
};

// Where removed tiles wait: one stack, so they never sit beside a listed tile.
inline constexpr TTilePlacement ParkingPlace{0, 28, 14, 0, false};

inline void PlaceTile(TTileClass& tile, int x, int y, int z)
{
    tile.X = static_cast<std::uint8_t>(x);
    tile.Y = static_cast<std::uint8_t>(y);
    tile.Z = static_cast<std::uint8_t>(z);
}

// Keeps the tiles' numbers; clears hints, the selection and the undo stack.
// Coverage and neighbours are left stale: the caller analyses or draws.
inline void ArrangeTiles(TBoard& board, const std::vector<TTilePlacement>& tiles)
{
    for (TTileClass& tile : board.Tiles()) {
        PlaceTile(tile, ParkingPlace.X, ParkingPlace.Y, ParkingPlace.Z);
        tile.Present = false;
        tile.Hinted = false;
    }
    for (const TTilePlacement& placed : tiles) {
        TTileClass& tile = board.Tiles()[placed.Number];
        PlaceTile(tile, placed.X, placed.Y, placed.Z);
        tile.Present = placed.Present;
    }
    board.ClearSelection();
    board.UndoStack().Clear();
}
