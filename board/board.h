// The board and its rules: the tiles, which of them are covered, side by side
// and free, the search for a playable pair, the lost position, and the deal.
// It tells nobody anything: its callers report what it answers.
#pragma once

#include <optional>

#include "board/tile_array.h"
#include "board/undo_stack.h"

class TRandomSource;

// What a deal left: a board with a playable pair, or a lost one it did not touch.
enum class TDealOutcome { Dealt, Lost };

class TBoard {
public:
    explicit TBoard(TRandomSource& random);

    // The tiles may be moved and removed by the game and by test builders;
    // their Selected flags change only through Select and ClearSelection.
    TTileArray& Tiles() { return m_tiles; }
    const TTileArray& Tiles() const { return m_tiles; }
    TUndoStack& UndoStack() { return m_undoStack; }
    const TUndoStack& UndoStack() const { return m_undoStack; }
    // The one selected tile, 0 for none; its Selected flag is set.
    TTileNumber SelectedTile() const { return m_selectedTile; }

    int UndoCount() const { return m_undoStack.Count(); }

    // Builds tile 1..184 and puts tile k on entry k of the map.
    void CreateTiles(int mapNumber);
    // Copies entry k of the map into tile k, removed tiles too.
    void LoadMapPositions(int mapNumber);
    void RestoreAllTiles();

    // Analysis. FindMove and IsFree read Uncovered and the neighbour links as
    // they stand, so MarkCovered and LinkNeighbours must have run since the
    // last change of positions or Present flags.
    void MarkCovered();
    void ClearNeighbours();
    void LinkNeighbours();
    // Present, uncovered, and open on the left or the right.
    bool IsFree(TTileNumber number) const;
    // The first playable pair in tile-number order, First < Second.
    std::optional<TTilePair> FindMove() const;
    // All present tiles form a single stack.
    bool IsLostPosition() const;
    int PresentCount() const;

    // Makes this tile the only selected one (0 selects none): SelectedTile
    // and the tiles' Selected flags always change together here.
    void Select(TTileNumber number);
    void ClearSelection();
    // Mixes the positions of the present tiles, always leaving a playable pair
    // unless the position is lost, which it leaves as it is. Clears the
    // selection and the undo stack either way.
    TDealOutcome DealTiles();
    // Puts every tile back on the map's positions and deals them: a numbered
    // deal when the random source is seeded with its number.
    TDealOutcome DealMap(int mapNumber);

private:
    TTileArray m_tiles;
    TTileNumber m_selectedTile = 0;
    TUndoStack m_undoStack;
    TRandomSource& m_random;
};
