// The sizes every picture of the board agrees on: a tile's cell, the atlas
// grid and the board image, in logical pixels. The placement, the drawing, the
// dialogs, the main window and the asset generator all read them here.
#pragma once

#include "board/tile.h"

inline constexpr int TileWidth = 40;
inline constexpr int TileHeight = 56;
// Faces lie row by row in the atlas; the highlighted looks follow below the normal ones.
inline constexpr int AtlasColumns = 23;
inline constexpr int AtlasFaceRows = (FaceCount + AtlasColumns - 1) / AtlasColumns;
inline constexpr int BoardImageWidth = 656;
inline constexpr int BoardImageHeight = 494;
