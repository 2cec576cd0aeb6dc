// Where a tile's picture lies on the board image, in pixels. The drawing uses
// it forwards and the hit test inverts it, so both live here.
#pragma once

#include "board/tile.h"
#include "board/tile_geometry.h"

inline constexpr int LayerShift = 5;   // each layer is drawn this much further right and up
inline constexpr int BoardOrigin = 20; // added to the left and top of every tile

inline int TileLeft(const TTileClass& tile)
{
    return (tile.X / 2) * TileWidth + tile.Z * LayerShift + BoardOrigin;
}

inline int TileTop(const TTileClass& tile)
{
    return (tile.Y / 2) * TileHeight - tile.Z * LayerShift + BoardOrigin;
}
