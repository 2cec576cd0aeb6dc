// Tests of the deal: the exchange passes and rotations pinned with a scripted
// random source, the repair step, shuffling mid-game, and full-board deals.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include <QTest>

#include "board/map_table.h"
#include "board_test_support.h"

namespace {

std::set<std::tuple<int, int, int>> PresentPositions(const TBoard& board)
{
    std::set<std::tuple<int, int, int>> positions;
    for (const TTileClass& tile : board.Tiles()) {
        if (tile.Present) {
            positions.insert({tile.X, tile.Y, tile.Z});
        }
    }
    return positions;
}

std::vector<std::string> ExpectedDrawLog()
{
    std::vector<std::string> log;
    for (int round = 0; round < 2; ++round) {
        log.push_back("seed");
        log.insert(log.end(), 2 * TileCount, "draw 1..184");
    }
    return log;
}

} // namespace

class TestBoardDeal : public QObject {
    Q_OBJECT

private slots:
    void seedsTwiceAndDrawsTwoPerRepetition();
    void rotationMovesEachTileToTheNextOnesPosition();
    void exchangeMovesOnlyPresentTiles_data();
    void exchangeMovesOnlyPresentTiles();
    void twoTilesInTwoStacksFormAPair();
    void repairExchangesExactlyBAndP();
    void repairWithoutPartnerChangesNothing();
    void lostPositionMovesNothing();
    void clearsSelectionAndUndo();
    void shuffleMidGameLeavesRemovedTilesInPlace();
    void fullBoardDeal_data();
    void fullBoardDeal();
    void clockSeededDrawsStayInRange();
    void numberedDealRepeatsOnlyForItsNumber();
    void numberedDrawsCoverTheRangeAndNothingElse();
    void numberedDrawsArePinned();
};

void TestBoardDeal::seedsTwiceAndDrawsTwoPerRepetition()
{
    TScriptedRandom random;
    TBoard board(random);
    board.CreateTiles(4);
    board.DealTiles();
    QCOMPARE(random.Log, ExpectedDrawLog());
}

// Every rotation gives each present tile the position of the next higher-numbered
// present tile, so three tiles rotated twice end up one step the other way round.
void TestBoardDeal::rotationMovesEachTileToTheNextOnesPosition()
{
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, "3@0,0,0 10@6,2,0 25@12,8,0");
    const TMapPosition p3{0, 0, 0};
    const TMapPosition p10{6, 2, 0};
    const TMapPosition p25{12, 8, 0};

    // The second pass undoes the first rotation, so the deal shows one rotation.
    random.QueuePass({});
    random.QueuePass({{3, 25}, {10, 25}});
    board.DealTiles();
    QCOMPARE(PositionOf(board.Tiles()[3]), p10);
    QCOMPARE(PositionOf(board.Tiles()[10]), p25);
    QCOMPARE(PositionOf(board.Tiles()[25]), p3);

    // Without any exchange, two rotations.
    board.DealTiles();
    QCOMPARE(PositionOf(board.Tiles()[3]), p3);
    QCOMPARE(PositionOf(board.Tiles()[10]), p10);
    QCOMPARE(PositionOf(board.Tiles()[25]), p25);
    board.DealTiles();
    QCOMPARE(PositionOf(board.Tiles()[3]), p25);
    QCOMPARE(PositionOf(board.Tiles()[10]), p3);
    QCOMPARE(PositionOf(board.Tiles()[25]), p10);
    for (int k = 1; k <= TileCount; ++k) {
        if (k != 3 && k != 10 && k != 25) {
            QCOMPARE(PositionOf(board.Tiles()[k]), (TMapPosition{28, 14, 0}));
        }
    }
}

void TestBoardDeal::exchangeMovesOnlyPresentTiles_data()
{
    // Two present tiles: the two rotations cancel out, so only the exchanges show.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("exchanged");
    QTest::newRow("both present") << 1 << 184 << true;
    QTest::newRow("reversed order") << 184 << 1 << true;
    QTest::newRow("same tile twice") << 184 << 184 << false;
    QTest::newRow("one removed") << 1 << 2 << false;
    QTest::newRow("out of range is ignored") << 0 << 185 << false;
}

void TestBoardDeal::exchangeMovesOnlyPresentTiles()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, exchanged);
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, "1@0,0,0 -2@4,4,0 184@8,0,0");
    random.QueuePass({{a, b}});
    board.DealTiles();
    const TMapPosition left{0, 0, 0};
    const TMapPosition right{8, 0, 0};
    QCOMPARE(PositionOf(board.Tiles()[1]), exchanged ? right : left);
    QCOMPARE(PositionOf(board.Tiles()[184]), exchanged ? left : right);
    QCOMPARE(PositionOf(board.Tiles()[2]), (TMapPosition{4, 4, 0}));
}

void TestBoardDeal::twoTilesInTwoStacksFormAPair()
{
    TFixedSeedRandom random(7);
    TBoard board(random);
    BuildBoard(board, "41@2,2,0 43@20,10,0");
    for (int deal = 0; deal < 5; ++deal) {
        board.DealTiles();
        QCOMPARE(board.FindMove(), std::optional<TTilePair>(TTilePair{41, 43}));
    }
}

// Before the repair the two rotations leave 1 on top of 6 and 5 on top of 2:
// the free tiles 1 and 5 differ in face. A is 1, B is 5, P is 2.
void TestBoardDeal::repairExchangesExactlyBAndP()
{
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, "1@4,0,1 2@0,0,0 5@0,0,1 6@4,0,0 -3@10,10,0");
    board.DealTiles();
    QCOMPARE(PositionOf(board.Tiles()[1]), (TMapPosition{0, 0, 1}));
    QCOMPARE(PositionOf(board.Tiles()[6]), (TMapPosition{0, 0, 0}));
    QCOMPARE(PositionOf(board.Tiles()[2]), (TMapPosition{4, 0, 1}));
    QCOMPARE(PositionOf(board.Tiles()[5]), (TMapPosition{4, 0, 0}));
    QCOMPARE(PositionOf(board.Tiles()[3]), (TMapPosition{10, 10, 0}));
    QCOMPARE(board.FindMove(), std::optional<TTilePair>(TTilePair{1, 2}));
    QVERIFY(board.Tiles()[1].Uncovered && board.Tiles()[2].Uncovered);
    QVERIFY(!board.Tiles()[5].Uncovered && !board.Tiles()[6].Uncovered);
}

void TestBoardDeal::repairWithoutPartnerChangesNothing()
{
    TScriptedRandom random;
    TBoard board(random);
    // Odd faces cannot happen in play; the deal must still stay in bounds.
    BuildBoard(board, "1@0,0,0 5@4,4,0");
    board.DealTiles();
    QCOMPARE(PositionOf(board.Tiles()[1]), (TMapPosition{0, 0, 0}));
    QCOMPARE(PositionOf(board.Tiles()[5]), (TMapPosition{4, 4, 0}));
    QVERIFY(!board.FindMove());
}

void TestBoardDeal::lostPositionMovesNothing()
{
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, "1@6,6,0 2@6,6,1 5@6,6,2 6@6,6,3");
    board.Select(6);
    board.UndoStack().Push({3, 4});
    QVERIFY(board.DealTiles() == TDealOutcome::Lost);
    QVERIFY(random.Log.empty());
    QCOMPARE(PositionOf(board.Tiles()[1]), (TMapPosition{6, 6, 0}));
    QCOMPARE(PositionOf(board.Tiles()[6]), (TMapPosition{6, 6, 3}));
    QCOMPARE(int{board.SelectedTile()}, 0);
    QVERIFY(!board.Tiles()[6].Selected);
    QCOMPARE(board.UndoCount(), 0);
}

void TestBoardDeal::clearsSelectionAndUndo()
{
    TFixedSeedRandom random(11);
    TBoard board(random);
    board.CreateTiles(2);
    board.Select(9);
    // A stray flag beside the selection: the deal clears it too.
    board.Tiles()[184].Selected = true;
    board.UndoStack().Push({1, 2});
    board.UndoStack().Push({3, 4});
    QVERIFY(board.DealTiles() == TDealOutcome::Dealt);
    QCOMPARE(int{board.SelectedTile()}, 0);
    QVERIFY(std::none_of(board.Tiles().begin(), board.Tiles().end(),
                         [](const TTileClass& tile) { return tile.Selected; }));
    QCOMPARE(board.UndoCount(), 0);
}

void TestBoardDeal::shuffleMidGameLeavesRemovedTilesInPlace()
{
    TFixedSeedRandom random(3);
    TBoard board(random);
    board.CreateTiles(7);
    board.DealTiles();
    std::vector<std::pair<int, TMapPosition>> removed;
    while (removed.size() < 40) {
        const std::optional<TTilePair> pair = board.FindMove();
        if (!pair) {
            board.DealTiles();
            continue;
        }
        for (const int k : {pair->First, pair->Second}) {
            board.Tiles()[k].Present = false;
            removed.push_back({k, PositionOf(board.Tiles()[k])});
        }
        Analyse(board);
    }
    const auto before = PresentPositions(board);
    board.DealTiles();
    QCOMPARE(PresentPositions(board), before);
    for (const auto& [k, position] : removed) {
        QVERIFY(!board.Tiles()[k].Present);
        QCOMPARE(PositionOf(board.Tiles()[k]), position);
        QVERIFY(before.count({position.X, position.Y, position.Z}) == 0);
    }
    QCOMPARE(board.PresentCount(), TileCount - 40);
    QVERIFY(board.FindMove());
}

void TestBoardDeal::fullBoardDeal_data()
{
    QTest::addColumn<int>("map");
    for (int map = 1; map <= MapCount; ++map) {
        QTest::addRow("%s", MapName(map).c_str()) << map;
    }
}

void TestBoardDeal::fullBoardDeal()
{
    QFETCH(int, map);
    TClockSeededRandom random;
    TBoard board(random);
    board.CreateTiles(map);
    std::set<std::tuple<int, int, int>> expected;
    for (const TMapPosition& p : MapLayout(map)) {
        expected.insert({p.X, p.Y, p.Z});
    }
    for (int deal = 0; deal < 3; ++deal) {
        board.DealTiles();
        QCOMPARE(PresentPositions(board), expected);
        QCOMPARE(board.PresentCount(), TileCount);
        QVERIFY(board.FindMove());
    }
}

void TestBoardDeal::clockSeededDrawsStayInRange()
{
    TClockSeededRandom random;
    random.Seed();
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int value = random.Draw(1, TileCount);
        QVERIFY(value >= 1 && value <= TileCount);
        seen.insert(value);
    }
    QCOMPARE(static_cast<int>(seen.size()), TileCount);
}

std::vector<TMapPosition> DealtPositions(std::uint32_t dealNumber, int map)
{
    TDealRandom random(dealNumber);
    TBoard board(random);
    board.CreateTiles(map);
    board.DealTiles();
    std::vector<TMapPosition> positions;
    for (const TTileClass& tile : board.Tiles()) {
        positions.push_back(PositionOf(tile));
    }
    return positions;
}

void TestBoardDeal::numberedDealRepeatsOnlyForItsNumber()
{
    for (int map = 1; map <= MapCount; ++map) {
        QCOMPARE(DealtPositions(4242, map), DealtPositions(4242, map));
        QVERIFY(DealtPositions(4242, map) != DealtPositions(4243, map));
    }
}

void TestBoardDeal::numberedDrawsCoverTheRangeAndNothingElse()
{
    TDealRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int value = random.Draw(1, TileCount);
        QVERIFY(value >= 1 && value <= TileCount);
        seen.insert(value);
    }
    QCOMPARE(static_cast<int>(seen.size()), TileCount);
    QCOMPARE(random.Draw(5, 5), 5);
    const int swapped = random.Draw(9, 3);
    QVERIFY(swapped >= 3 && swapped <= 9);
}

// Players share deal numbers, so the stream behind a number must never change:
// these are the first draws of deal 4242 and, after a reseed, its second stream.
void TestBoardDeal::numberedDrawsArePinned()
{
    TDealRandom random(4242);
    QCOMPARE(random.DealNumber(), 4242u);
    std::vector<int> first;
    for (int i = 0; i < 6; ++i) {
        first.push_back(random.Draw(1, TileCount));
    }
    random.Seed();
    std::vector<int> second;
    for (int i = 0; i < 6; ++i) {
        second.push_back(random.Draw(1, TileCount));
    }
    QCOMPARE(first, (std::vector<int>{88, 157, 55, 141, 31, 34}));
    QCOMPARE(second, (std::vector<int>{182, 114, 71, 20, 152, 166}));
}

QTEST_APPLESS_MAIN(TestBoardDeal)
#include "tst_board_deal.moc"
