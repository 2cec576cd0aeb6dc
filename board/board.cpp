// The board's tiles: creating them, putting them on a map, restoring and selecting.
#include "board/board.h"

#include "board/map_table.h"

TBoard::TBoard(TBoardEffects& effects, TRandomSource& random) : m_effects(effects), m_random(random)
{
}

void TBoard::CreateTiles(int mapNumber)
{
    for (int k = 1; k <= TileCount; ++k) {
        Tiles[k] = TTileClass(static_cast<TTileNumber>(k));
    }
    LoadMapPositions(mapNumber);
}

void TBoard::LoadMapPositions(int mapNumber)
{
    const TMapLayout& layout = MapLayout(mapNumber);
    for (int k = 1; k <= TileCount; ++k) {
        const TMapPosition& position = layout[static_cast<std::size_t>(k - 1)];
        TTileClass& tile = Tiles[k];
        tile.X = position.X;
        tile.Y = position.Y;
        tile.Z = position.Z;
    }
}

void TBoard::RestoreAllTiles()
{
    for (TTileClass& tile : Tiles) {
        tile.Present = true;
    }
}

int TBoard::PresentCount() const
{
    int count = 0;
    for (const TTileClass& tile : Tiles) {
        count += tile.Present ? 1 : 0;
    }
    return count;
}

void TBoard::ClearSelection()
{
    SelectedTile = 0;
    for (TTileClass& tile : Tiles) {
        tile.Selected = false;
    }
}
