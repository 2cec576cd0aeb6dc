// One tile of the board, and the counts every part of the game shares.
#pragma once

#include <cstdint>

using TTileNumber = std::uint8_t; // 1..TileCount; 0 means "no tile"

inline constexpr int TileCount = 184;
inline constexpr int FaceCount = 46;
inline constexpr int MapCount = 7;
inline constexpr int TilesPerFace = TileCount / FaceCount;

// What a tile shows in Sound pairs: its kana without romanisation, or only a
// speaker that plays the kana's sound. Plain tiles are those of every other
// mode. Which kinds pair is the rule of board/pair_rule.h.
enum class TTileKind : std::uint8_t { Plain, Kana, Speaker };

/*
 * Board coordinates, used by every part of the game:
 *   X grows to the right, Y grows downwards, both in half-tile units
 *   (a tile is 2 units wide and 2 units high; all map positions are even);
 *   Z is the layer, 0 the lowest. A stack (tiles of equal X and Y) always
 *   holds the layers 0..h-1 without a gap.
 */
class TTileClass {
public:
    TTileClass() = default;
    explicit TTileClass(TTileNumber number);

    TTileNumber Number() const { return m_number; }
    std::uint8_t Face() const { return m_face; }

    TTileNumber RightNeighbour = 0;
    TTileNumber LeftNeighbour = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Z = 0;
    bool Uncovered = false;
    bool Present = true;
    bool Selected = false;
    bool Hinted = false;
    TTileKind Kind = TTileKind::Plain;

private:
    TTileNumber m_number = 0;
    std::uint8_t m_face = 0;
};
