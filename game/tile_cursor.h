// Playing without a mouse: which free tile the arrow keys go to next, and
// which face a typed romanisation names.
#pragma once

#include <optional>
#include <string>

#include "board/tile.h"

class TBoard;

enum class TDirection { Left, Right, Up, Down };

// The free tile nearest the top-left corner of the board, or 0 when none is.
TTileNumber FirstFreeTile(const TBoard& board);

// The free tile nearest to tile `from` in that direction, by the centres of
// their pictures; a tile straight ahead beats one as near but off to the
// side. 0 when no free tile lies that way. From tile 0 it is FirstFreeTile.
// `from` itself need not be present.
TTileNumber NearestFreeTile(const TBoard& board, TTileNumber from, TDirection direction);

// The next free tile of this face after tile `after` in tile-number order,
// starting again at tile 1 past the last; 0 when no tile of the face is free.
TTileNumber NextFreeTileOfFace(const TBoard& board, int face, TTileNumber after);

// Turns typed letters into faces. A romanisation names its face as soon as it
// is complete; "n" waits for the next letter, since it begins "na", "ni" and
// more: "nn", or "n" and a letter that begins no romanisation with it, is ん.
class TRomanisationTyping {
public:
    // The face the typing now names, if any. Letters are taken in either case;
    // anything else starts the typing afresh.
    std::optional<int> Type(char letter);
    // Ends the typing (the player paused): a complete romanisation still
    // waiting, "n", names its face.
    std::optional<int> Finish();
    void Reset() { m_typed.clear(); }
    // Takes back the last letter typed towards a romanisation, if any.
    void Backspace()
    {
        if (!m_typed.empty()) {
            m_typed.pop_back();
        }
    }
    // The letters typed towards a romanisation not yet complete.
    const std::string& Typed() const { return m_typed; }

private:
    std::string m_typed;
};
