// Test doubles and small-board builders shared by the board tests.
#pragma once

#include <deque>
#include <random>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTest>

#include "board/board.h"
#include "board/board_effects.h"
#include "board/map_table.h"
#include "board/random_source.h"

// Records every effect the board asks for, in order.
class TRecordingEffects final : public TBoardEffects {
public:
    std::vector<std::string> Calls;

    void ShowInformation(const std::string& text) override { Calls.push_back("info:" + text); }
    void EnableGameTimer(bool enabled) override
    {
        Calls.push_back(enabled ? "timer:on" : "timer:off");
    }
    void EnableUndo(bool enabled) override { Calls.push_back(enabled ? "undo:on" : "undo:off"); }
};

// Hands out scripted numbers, then 1 for ever (a draw of 1 and 1 never exchanges).
// Logs every seed and the range of every draw.
class TScriptedRandom final : public TRandomSource {
public:
    std::deque<int> Script;
    std::vector<std::string> Log;

    void Seed() override { Log.push_back("seed"); }
    int Draw(int low, int high) override
    {
        Log.push_back("draw " + std::to_string(low) + ".." + std::to_string(high));
        if (Script.empty()) {
            return 1;
        }
        const int value = Script.front();
        Script.pop_front();
        return value;
    }
    // Queues the draws of one whole exchange pass: the given pairs, then pairs that never exchange.
    void QueuePass(const std::vector<std::pair<int, int>>& exchanges)
    {
        for (const auto& [a, b] : exchanges) {
            Script.push_back(a);
            Script.push_back(b);
        }
        for (std::size_t i = exchanges.size(); i < static_cast<std::size_t>(TileCount); ++i) {
            Script.push_back(1);
            Script.push_back(1);
        }
    }
};

struct TPlacedTile {
    int Number = 0;
    TMapPosition Position{};
};

// Reads "1@4,4,0 -2@4,4,1": tile 1 present at (4, 4, 0), tile 2 removed at (4, 4, 1).
inline std::vector<std::pair<TPlacedTile, bool>> ParseLayout(const QString& layout)
{
    std::vector<std::pair<TPlacedTile, bool>> tiles;
    for (const QString& item : layout.split(u' ', Qt::SkipEmptyParts)) {
        const bool removed = item.startsWith(u'-');
        const QStringList parts = item.mid(removed ? 1 : 0).split(u'@');
        const QStringList xyz = parts.value(1).split(u',');
        const TMapPosition position{static_cast<std::uint8_t>(xyz.value(0).toInt()),
                                    static_cast<std::uint8_t>(xyz.value(1).toInt()),
                                    static_cast<std::uint8_t>(xyz.value(2).toInt())};
        tiles.push_back({TPlacedTile{parts.value(0).toInt(), position}, !removed});
    }
    return tiles;
}

// Readable failure messages for QCOMPARE.
inline char* toString(const TMapPosition& position)
{
    return QTest::toString(
        QStringLiteral("(%1, %2, %3)").arg(position.X).arg(position.Y).arg(position.Z));
}

inline char* toString(const TTilePair& pair)
{
    return QTest::toString(QStringLiteral("{%1, %2}").arg(pair.First).arg(pair.Second));
}

inline TMapPosition PositionOf(const TTileClass& tile)
{
    return TMapPosition{tile.X, tile.Y, tile.Z};
}

inline void PlaceAt(TTileClass& tile, TMapPosition position)
{
    tile.X = position.X;
    tile.Y = position.Y;
    tile.Z = position.Z;
}

// Creates all tiles, removes every one of them, far away in one stack, then
// places the tiles of the layout. Coverage and links are left stale.
inline void BuildBoard(TBoard& board, const QString& layout)
{
    board.CreateTiles(1);
    for (TTileClass& tile : board.Tiles) {
        tile.Present = false;
        PlaceAt(tile, TMapPosition{28, 14, 0});
    }
    for (const auto& [placed, present] : ParseLayout(layout)) {
        TTileClass& tile = board.Tiles[placed.Number];
        PlaceAt(tile, placed.Position);
        tile.Present = present;
    }
}

inline void Analyse(TBoard& board)
{
    board.MarkCovered();
    board.LinkNeighbours();
}
