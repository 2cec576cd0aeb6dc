// Keyboard play: the nearest free tile in a direction, the next free tile of a
// face, and typed romanisations.
#include "game/tile_cursor.h"

#include <cstdlib>
#include <limits>

#include "board/board.h"
#include "board/face_table.h"
#include "board/placement.h"

namespace {

// Going sideways counts this many times as much as going ahead.
constexpr int SidewaysWeight = 2;

struct TCentre {
    int X;
    int Y;
};

TCentre CentreOf(const TTileClass& tile)
{
    return {TileLeft(tile) + TileWidth / 2, TileTop(tile) + TileHeight / 2};
}

// How far `to` lies ahead of `from` in the direction, and how far to its side.
void Offsets(TCentre from, TCentre to, TDirection direction, int& ahead, int& sideways)
{
    const int dx = to.X - from.X;
    const int dy = to.Y - from.Y;
    switch (direction) {
    case TDirection::Left:
        ahead = -dx;
        sideways = std::abs(dy);
        break;
    case TDirection::Right:
        ahead = dx;
        sideways = std::abs(dy);
        break;
    case TDirection::Up:
        ahead = -dy;
        sideways = std::abs(dx);
        break;
    case TDirection::Down:
        ahead = dy;
        sideways = std::abs(dx);
        break;
    }
}

// The face a whole spelling names: the romanisation on its tile or one of
// the other spellings typed for it.
std::optional<int> FaceOf(const std::string& typed)
{
    std::string romanisation = typed;
    for (const TOtherSpelling& spelling : OtherSpellings) {
        if (typed == spelling.Typed) {
            romanisation = spelling.Romanisation;
        }
    }
    for (std::size_t face = 0; face < FaceTable.size(); ++face) {
        if (romanisation == FaceTable[face].Romanisation) {
            return static_cast<int>(face);
        }
    }
    return std::nullopt;
}

bool LongerBegins(const std::string& spelling, const std::string& typed)
{
    return spelling.size() > typed.size() && spelling.compare(0, typed.size(), typed) == 0;
}

// Whether the letters begin a longer spelling of some face.
bool BeginsAnother(const std::string& typed)
{
    for (const TFaceEntry& entry : FaceTable) {
        if (LongerBegins(entry.Romanisation, typed)) {
            return true;
        }
    }
    for (const TOtherSpelling& spelling : OtherSpellings) {
        if (LongerBegins(spelling.Typed, typed)) {
            return true;
        }
    }
    return false;
}

} // namespace

TTileNumber FirstFreeTile(const TBoard& board)
{
    TTileNumber best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (const TTileClass& tile : board.Tiles()) {
        if (!board.IsFree(tile.Number())) {
            continue;
        }
        const TCentre centre = CentreOf(tile);
        const int distance = centre.X + centre.Y;
        if (distance < bestDistance) {
            best = tile.Number();
            bestDistance = distance;
        }
    }
    return best;
}

TTileNumber NearestFreeTile(const TBoard& board, TTileNumber from, TDirection direction)
{
    if (from < 1 || from > TileCount) {
        return FirstFreeTile(board);
    }
    const TCentre start = CentreOf(board.Tiles()[from]);
    TTileNumber best = 0;
    int bestScore = std::numeric_limits<int>::max();
    for (const TTileClass& tile : board.Tiles()) {
        if (tile.Number() == from || !board.IsFree(tile.Number())) {
            continue;
        }
        int ahead = 0;
        int sideways = 0;
        Offsets(start, CentreOf(tile), direction, ahead, sideways);
        const int score = ahead + SidewaysWeight * sideways;
        // Ties keep the lowest number.
        if (ahead > 0 && score < bestScore) {
            best = tile.Number();
            bestScore = score;
        }
    }
    return best;
}

TTileNumber NextFreeTileOfFace(const TBoard& board, int face, TTileNumber after)
{
    for (int step = 1; step <= TileCount; ++step) {
        const auto number = static_cast<TTileNumber>((after + step - 1) % TileCount + 1);
        if (board.Tiles()[number].Face() == face && board.IsFree(number)) {
            return number;
        }
    }
    return 0;
}

std::optional<int> TRomanisationTyping::Type(char letter)
{
    const bool isLetter = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    if (!isLetter) {
        m_typed.clear();
        return std::nullopt;
    }
    const char lower =
        letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    const std::string longer = m_typed + lower;
    if (const auto face = FaceOf(longer); face && !BeginsAnother(longer)) {
        m_typed.clear();
        return face;
    }
    if (FaceOf(longer) || BeginsAnother(longer)) {
        m_typed = longer;
        return std::nullopt;
    }
    // The letter ends what was typed before it: a pending "n" was ん, and the
    // letter begins the next romanisation (a consonant alone completes none).
    const std::optional<int> pending = FaceOf(m_typed);
    const bool typedBefore = !m_typed.empty();
    m_typed.clear();
    if (typedBefore) {
        const std::optional<int> next = Type(lower);
        return pending ? pending : next;
    }
    return std::nullopt;
}

std::optional<int> TRomanisationTyping::Finish()
{
    const std::optional<int> face = FaceOf(m_typed);
    m_typed.clear();
    return face;
}
