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
#include "board/map_table.h"
#include "board/random_source.h"
#include "tests/support/board_builder.h"
#include "tests/support/recording_effects.h"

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

// Reads "1@4,4,0 -2@4,4,1": tile 1 present at (4, 4, 0), tile 2 removed at (4, 4, 1).
inline std::vector<TTilePlacement> ParseLayout(const QString& layout)
{
    std::vector<TTilePlacement> tiles;
    for (const QString& item : layout.split(u' ', Qt::SkipEmptyParts)) {
        const bool removed = item.startsWith(u'-');
        const QStringList parts = item.mid(removed ? 1 : 0).split(u'@');
        const QStringList xyz = parts.value(1).split(u',');
        tiles.push_back(TTilePlacement{parts.value(0).toInt(), xyz.value(0).toInt(),
                                       xyz.value(1).toInt(), xyz.value(2).toInt(), !removed});
    }
    return tiles;
}

inline TMapPosition PositionOf(const TTilePlacement& placed)
{
    return TMapPosition{static_cast<std::uint8_t>(placed.X), static_cast<std::uint8_t>(placed.Y),
                        static_cast<std::uint8_t>(placed.Z)};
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

// Creates all tiles, then arranges the layout with the shared builder.
// Coverage and links are left stale.
inline void BuildBoard(TBoard& board, const QString& layout)
{
    board.CreateTiles(1);
    ArrangeTiles(board, ParseLayout(layout));
}

inline void Analyse(TBoard& board)
{
    board.MarkCovered();
    board.LinkNeighbours();
}
