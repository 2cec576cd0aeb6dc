// The board's tiles: creating them, putting them on a map, restoring and selecting.
#include "board/board.h"

#include "board/map_table.h"

TBoard::TBoard(TRandomSource& random) : m_random(random) {}

void TBoard::CreateTiles(int mapNumber)
{
    for (int k = 1; k <= TileCount; ++k) {
        m_tiles[k] = TTileClass(static_cast<TTileNumber>(k));
    }
    LoadMapPositions(mapNumber);
}

void TBoard::LoadMapPositions(int mapNumber)
{
    const TMapLayout& layout = MapLayout(mapNumber);
    for (int k = 1; k <= TileCount; ++k) {
        const TMapPosition& position = layout[static_cast<std::size_t>(k - 1)];
        TTileClass& tile = m_tiles[k];
        tile.X = position.X;
        tile.Y = position.Y;
        tile.Z = position.Z;
    }
}

void TBoard::RestoreAllTiles()
{
    for (TTileClass& tile : m_tiles) {
        tile.Present = true;
    }
}

int TBoard::PresentCount() const
{
    int count = 0;
    for (const TTileClass& tile : m_tiles) {
        count += tile.Present ? 1 : 0;
    }
    return count;
}

void TBoard::Select(TTileNumber number)
{
    ClearSelection();
    if (number != 0) {
        m_tiles[number].Selected = true;
        m_selectedTile = number;
    }
}

void TBoard::ClearSelection()
{
    m_selectedTile = 0;
    for (TTileClass& tile : m_tiles) {
        tile.Selected = false;
    }
}
