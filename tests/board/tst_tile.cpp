// Tests of the tile record, the tile array, creating and restoring tiles, map
// lookup by number, and the undo stack.
#include <QTest>

#include "board/map_table.h"
#include "board_test_support.h"

class TestTile : public QObject {
    Q_OBJECT

private slots:
    void faceFollowsNumber_data();
    void faceFollowsNumber();
    void everyFaceHasFourTiles();
    void constructorDefaults();
    void arrayIndexesByNumber();
    void createTilesPutsTileKOnEntryK_data();
    void createTilesPutsTileKOnEntryK();
    void restoreAllTilesKeepsPositions();
    void loadMapPositionsMovesRemovedTilesToo();
    void selectionNumberAndFlagsMoveTogether();
    void mapName_data();
    void mapName();
    void undoStackIsLastInFirstOut();
    void undoStackDropsPushBeyondCapacity();
    void undoStackEntryOutOfRangeIsEmpty();
};

void TestTile::faceFollowsNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("face");
    QTest::newRow("first tile") << 1 << 0;
    QTest::newRow("last of face 0") << 4 << 0;
    QTest::newRow("first of face 1") << 5 << 1;
    QTest::newRow("last tile") << 184 << 45;
}

void TestTile::faceFollowsNumber()
{
    QFETCH(int, number);
    QFETCH(int, face);
    const TTileClass tile(static_cast<TTileNumber>(number));
    QCOMPARE(int{tile.Number()}, number);
    QCOMPARE(int{tile.Face()}, face);
}

void TestTile::everyFaceHasFourTiles()
{
    std::array<int, FaceCount> counts{};
    for (int k = 1; k <= TileCount; ++k) {
        const int face = TTileClass(static_cast<TTileNumber>(k)).Face();
        QVERIFY(face >= 0 && face < FaceCount);
        ++counts[static_cast<std::size_t>(face)];
    }
    for (const int count : counts) {
        QCOMPARE(count, 4);
    }
}

void TestTile::constructorDefaults()
{
    const TTileClass tile(77);
    QVERIFY(tile.Present);
    QVERIFY(!tile.Uncovered);
    QVERIFY(!tile.Selected);
    QVERIFY(!tile.Hinted);
    QCOMPARE(int{tile.LeftNeighbour}, 0);
    QCOMPARE(int{tile.RightNeighbour}, 0);
    QCOMPARE(PositionOf(tile), (TMapPosition{0, 0, 0}));
}

void TestTile::arrayIndexesByNumber()
{
    TScriptedRandom random;
    TBoard board(random);
    board.CreateTiles(1);
    int expected = 1;
    for (const TTileClass& tile : board.Tiles()) {
        QCOMPARE(int{tile.Number()}, expected);
        QCOMPARE(&board.Tiles()[expected], &tile);
        ++expected;
    }
    QCOMPARE(expected, TileCount + 1);
}

void TestTile::createTilesPutsTileKOnEntryK_data()
{
    QTest::addColumn<int>("mapNumber");
    QTest::addColumn<int>("expectedMap");
    for (int map = 1; map <= MapCount; ++map) {
        QTest::addRow("map %d", map) << map << map;
    }
    QTest::newRow("0 falls back to Babel") << 0 << 1;
    QTest::newRow("8 falls back to Babel") << 8 << 1;
    QTest::newRow("-1 falls back to Babel") << -1 << 1;
    QTest::newRow("255 falls back to Babel") << 255 << 1;
}

void TestTile::createTilesPutsTileKOnEntryK()
{
    QFETCH(int, mapNumber);
    QFETCH(int, expectedMap);
    TScriptedRandom random;
    TBoard board(random);
    board.CreateTiles(mapNumber);
    const TMapLayout& layout = MapTable[static_cast<std::size_t>(expectedMap - 1)];
    for (int k = 1; k <= TileCount; ++k) {
        const TTileClass& tile = board.Tiles()[k];
        QCOMPARE(PositionOf(tile), layout[static_cast<std::size_t>(k - 1)]);
        QVERIFY(tile.Present);
        QVERIFY(!tile.Uncovered && !tile.Selected && !tile.Hinted);
        QCOMPARE(int{tile.LeftNeighbour} + int{tile.RightNeighbour}, 0);
    }
    QCOMPARE(&MapLayout(mapNumber), &layout);
}

void TestTile::restoreAllTilesKeepsPositions()
{
    TScriptedRandom random;
    TBoard board(random);
    board.CreateTiles(3);
    PlaceAt(board.Tiles()[1], TMapPosition{20, 4, 1});
    board.Tiles()[1].Present = false;
    board.Tiles()[2].Present = false;
    board.Tiles()[184].Present = false;
    board.Tiles()[184].Selected = true;
    board.RestoreAllTiles();
    QCOMPARE(board.PresentCount(), TileCount);
    QCOMPARE(PositionOf(board.Tiles()[1]), (TMapPosition{20, 4, 1}));
    QCOMPARE(PositionOf(board.Tiles()[2]), MapTable[2][1]);
    QVERIFY(board.Tiles()[184].Selected);

    board.LoadMapPositions(3);
    QCOMPARE(PositionOf(board.Tiles()[1]), MapTable[2][0]);
}

void TestTile::loadMapPositionsMovesRemovedTilesToo()
{
    TScriptedRandom random;
    TBoard board(random);
    board.CreateTiles(2);
    board.Tiles()[10].Present = false;
    board.Tiles()[10].Uncovered = true;
    board.LoadMapPositions(5);
    QCOMPARE(PositionOf(board.Tiles()[10]), MapTable[4][9]);
    QVERIFY(!board.Tiles()[10].Present);
    QVERIFY(board.Tiles()[10].Uncovered);
}

void TestTile::selectionNumberAndFlagsMoveTogether()
{
    TScriptedRandom random;
    TBoard board(random);
    board.CreateTiles(1);
    const auto flagged = [&board] {
        std::vector<int> numbers;
        for (const TTileClass& tile : std::as_const(board).Tiles()) {
            if (tile.Selected) {
                numbers.push_back(tile.Number());
            }
        }
        return numbers;
    };
    board.Select(7);
    QCOMPARE(int{board.SelectedTile()}, 7);
    QCOMPARE(flagged(), std::vector<int>{7});
    board.Select(150);
    QCOMPARE(int{board.SelectedTile()}, 150);
    QCOMPARE(flagged(), std::vector<int>{150});
    board.ClearSelection();
    QCOMPARE(int{board.SelectedTile()}, 0);
    QVERIFY(flagged().empty());
}

void TestTile::mapName_data()
{
    QTest::addColumn<int>("mapNumber");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "Babel";
    QTest::newRow("2") << 2 << "Ridge";
    QTest::newRow("3") << 3 << "Flat Square";
    QTest::newRow("4") << 4 << "Towers";
    QTest::newRow("5") << 5 << "Bridge";
    QTest::newRow("6") << 6 << "Castle";
    QTest::newRow("7") << 7 << "Pyramid";
    QTest::newRow("0") << 0 << "currentMap: 0";
    QTest::newRow("8") << 8 << "currentMap: 8";
    QTest::newRow("-2") << -2 << "currentMap: -2";
}

void TestTile::mapName()
{
    QFETCH(int, mapNumber);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(MapName(mapNumber)), name);
}

void TestTile::undoStackIsLastInFirstOut()
{
    TUndoStack stack;
    QVERIFY(!stack.Pop());
    stack.Push({1, 2});
    stack.Push({7, 5});
    QCOMPARE(stack.Count(), 2);
    QCOMPARE(stack.Entry(1), (TTilePair{1, 2}));
    QCOMPARE(stack.Entry(2), (TTilePair{7, 5}));
    QCOMPARE(stack.Pop(), std::optional<TTilePair>(TTilePair{7, 5}));
    QCOMPARE(stack.Pop(), std::optional<TTilePair>(TTilePair{1, 2}));
    QCOMPARE(stack.Count(), 0);
    stack.Push({3, 4});
    stack.Clear();
    QVERIFY(!stack.Pop());
}

void TestTile::undoStackDropsPushBeyondCapacity()
{
    TUndoStack stack;
    for (int i = 1; i <= TUndoStack::Capacity + 5; ++i) {
        stack.Push({static_cast<TTileNumber>(i), static_cast<TTileNumber>(i + 1)});
    }
    QCOMPARE(stack.Count(), TUndoStack::Capacity);
    QCOMPARE(stack.Entry(TUndoStack::Capacity),
             (TTilePair{TUndoStack::Capacity, TUndoStack::Capacity + 1}));
    QCOMPARE(stack.Pop(),
             std::optional<TTilePair>(TTilePair{TUndoStack::Capacity, TUndoStack::Capacity + 1}));
}

void TestTile::undoStackEntryOutOfRangeIsEmpty()
{
    TUndoStack stack;
    stack.Push({9, 10});
    QCOMPARE(stack.Entry(0), TTilePair{});
    QCOMPARE(stack.Entry(2), TTilePair{});
    QCOMPARE(stack.Entry(-1), TTilePair{});
}

QTEST_APPLESS_MAIN(TestTile)
#include "tst_tile.moc"
