// A randomised soak of whole games through the board alone, on every map:
// random free pairs removed, shuffles when stuck, undo now and then, with the
// board's invariants checked after every step.
#include <array>
#include <random>

#include <QTest>

#include "board/map_table.h"
#include "board_test_support.h"

namespace {

#ifdef VELUMI_SOAK_GAMES
constexpr int GamesPerMap = VELUMI_SOAK_GAMES;
#else
constexpr int GamesPerMap = 300;
#endif

// Occupancy of the 15 x 8 x 7 position grid.
using TOccupancy = std::array<std::array<std::array<bool, 7>, 8>, 15>;

class TSoak {
public:
    TSoak(int map, unsigned seed) : m_map(map), m_random(seed), m_board(m_random)
    {
        for (const TMapPosition& p : MapLayout(map)) {
            m_onMap[p.X / 2][p.Y / 2][p.Z] = true;
        }
        m_board.CreateTiles(map);
    }

    // Returns an empty string, or what went wrong.
    QString PlayGame()
    {
        m_board.RestoreAllTiles();
        m_board.LoadMapPositions(m_map);
        m_board.DealTiles();
        if (!m_board.FindMove()) {
            return QStringLiteral("no playable pair after the first deal");
        }
        for (int step = 0; step < 1000; ++step) {
            if (QString fault = CheckInvariants(); !fault.isEmpty()) {
                return QStringLiteral("step %1: %2").arg(step).arg(fault);
            }
            if (m_board.PresentCount() == 0 || m_board.IsLostPosition()) {
                return {};
            }
            if (QString fault = Step(); !fault.isEmpty()) {
                return QStringLiteral("step %1: %2").arg(step).arg(fault);
            }
        }
        return QStringLiteral("game did not end");
    }

private:
    QString Step()
    {
        if (m_board.UndoCount() > 0 && Chance(8)) {
            const std::optional<TTilePair> pair = m_board.UndoStack().Pop();
            m_board.Tiles()[pair->Second].Present = true;
            m_board.Tiles()[pair->First].Present = true;
            Analyse(m_board);
            return {};
        }
        const std::vector<TTilePair> pairs = PlayablePairs();
        if (pairs.empty()) {
            return Shuffle();
        }
        const TTilePair pair = pairs[Pick(pairs.size())];
        m_board.Tiles()[pair.First].Present = false;
        m_board.Tiles()[pair.Second].Present = false;
        m_board.UndoStack().Push(pair);
        Analyse(m_board);
        return {};
    }

    QString Shuffle()
    {
        std::vector<std::pair<int, TMapPosition>> removed;
        for (const TTileClass& tile : m_board.Tiles()) {
            if (!tile.Present) {
                removed.push_back({tile.Number(), PositionOf(tile)});
            }
        }
        const bool lost = m_board.IsLostPosition();
        m_board.DealTiles();
        for (const auto& [k, position] : removed) {
            if (!(PositionOf(m_board.Tiles()[k]) == position)) {
                return QStringLiteral("shuffle moved removed tile %1").arg(k);
            }
        }
        if (!lost && !m_board.FindMove()) {
            return QStringLiteral("no playable pair after a deal");
        }
        return {};
    }

    std::vector<TTilePair> PlayablePairs() const
    {
        std::vector<TTileNumber> free;
        for (const TTileClass& tile : m_board.Tiles()) {
            if (m_board.IsFree(tile.Number())) {
                free.push_back(tile.Number());
            }
        }
        std::vector<TTilePair> pairs;
        for (std::size_t i = 0; i < free.size(); ++i) {
            for (std::size_t j = i + 1; j < free.size(); ++j) {
                if (m_board.Tiles()[free[i]].Face() == m_board.Tiles()[free[j]].Face()) {
                    pairs.push_back({free[i], free[j]});
                }
            }
        }
        return pairs;
    }

    QString CheckInvariants() const
    {
        TOccupancy occupied{};
        std::array<int, FaceCount> faces{};
        for (const TTileClass& tile : m_board.Tiles()) {
            if (!tile.Present) {
                continue;
            }
            if (tile.X > 28 || tile.Y > 14 || tile.Z > 6 ||
                !m_onMap[tile.X / 2][tile.Y / 2][tile.Z]) {
                return QStringLiteral("tile %1 off the map").arg(tile.Number());
            }
            bool& cell = occupied[tile.X / 2][tile.Y / 2][tile.Z];
            if (cell) {
                return QStringLiteral("two tiles on one position");
            }
            cell = true;
            ++faces[tile.Face()];
        }
        for (const TTileClass& tile : m_board.Tiles()) {
            if (tile.Present && tile.Z > 0 && !occupied[tile.X / 2][tile.Y / 2][tile.Z - 1]) {
                return QStringLiteral("stack with a gap under tile %1").arg(tile.Number());
            }
        }
        for (const int count : faces) {
            if (count % 2 != 0) {
                return QStringLiteral("a face with an odd number of present tiles");
            }
        }
        return {};
    }

    bool Chance(int oneIn) { return Pick(static_cast<std::size_t>(oneIn)) == 0; }
    std::size_t Pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random.Engine());
    }

    int m_map;
    TOccupancy m_onMap{};
    TFixedSeedRandom m_random;
    TBoard m_board;
};

} // namespace

class TestBoardSoak : public QObject {
    Q_OBJECT

private slots:
    void randomGames_data();
    void randomGames();
};

void TestBoardSoak::randomGames_data()
{
    QTest::addColumn<int>("map");
    for (int map = 1; map <= MapCount; ++map) {
        QTest::addRow("%s", MapName(map).c_str()) << map;
    }
}

void TestBoardSoak::randomGames()
{
    QFETCH(int, map);
    TSoak soak(map, 1000u + static_cast<unsigned>(map));
    for (int game = 0; game < GamesPerMap; ++game) {
        const QString fault = soak.PlayGame();
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("game %1: %2").arg(game).arg(fault)));
    }
}

QTEST_APPLESS_MAIN(TestBoardSoak)
#include "tst_board_soak.moc"
