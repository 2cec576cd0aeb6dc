// The pairs removed since the last deal, last removed on top.
#pragma once

#include <array>
#include <optional>

#include "board/tile.h"

struct TTilePair {
    TTileNumber First = 0;
    TTileNumber Second = 0;
    friend bool operator==(const TTilePair&, const TTilePair&) = default;
    // The same two tiles, in either order.
    bool SameTiles(const TTilePair& other) const
    {
        return (First == other.First && Second == other.Second) ||
               (First == other.Second && Second == other.First);
    }
};

class TUndoStack {
public:
    // A game removes at most this many pairs.
    static constexpr int Capacity = TileCount / 2;

    void Push(TTilePair pair);
    std::optional<TTilePair> Pop();
    void Clear() { m_count = 0; }
    int Count() const { return m_count; }
    // Entry 1..Count(), in removal order.
    TTilePair Entry(int index) const;

private:
    std::array<TTilePair, Capacity> m_pairs{};
    int m_count = 0;
};
