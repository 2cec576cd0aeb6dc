// Redo, numbered deals with restart, and the pause.
#include <QTest>

#include "game_test_support.h"

namespace {

using TTilePlaces = std::vector<std::tuple<int, int, int>>;

// Where every tile lies, by tile number.
TTilePlaces TilePlaces(const TBoard& board)
{
    TTilePlaces places;
    for (const TTileClass& tile : board.Tiles()) {
        places.emplace_back(tile.X, tile.Y, tile.Z);
    }
    return places;
}

void StartOnDeal(TTestGame& test, std::uint32_t dealNumber)
{
    test.Game.Board().CreateTiles(1);
    test.Game.SetFirstDeal(dealNumber);
    test.Game.DealFirstGame();
}

} // namespace

class TestRedoDealPause : public QObject {
    Q_OBJECT

private slots:
    void redoRemovesTheUndonePairAgain();
    void redoRunsBackwardsThroughTheUndos();
    void newRemovalClearsRedo();
    void dealsClearRedo_data();
    void dealsClearRedo();
    void redoDropsASelectionElsewhere();
    void sameNumberSameBoard();
    void dealNumberPinned();
    void shufflesOfANumberedDealRepeat();
    void restartDealsTheStartAgain();
    void freshDealsAreNumbered();
    void playDealKeepsNumbersInRange_data();
    void playDealKeepsNumbersInRange();
    void pauseStopsTheClockAndHidesTheBoard();
    void pressWhilePausedOnlyResumes();
    void resumingAWonGameLeavesTheClockStopped();
    void commandsWhilePausedDoNothing();
    void newGameEndsThePause();
};

void TestRedoDealPause::redoRemovesTheUndonePairAgain()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9}));
    PressTile(test, 2);
    PressTile(test, 1);
    test.Game.Undo();
    QVERIFY(test.Game.Board().Tiles()[1].Present && test.Game.Board().Tiles()[2].Present);
    QVERIFY(test.Game.CanRedo());
    QCOMPARE(test.Effects.Count("EnableRedo 1"), 1);
    test.Effects.Calls.clear();

    test.Game.Redo();
    const TBoard& board = test.Game.Board();
    QVERIFY(!board.Tiles()[1].Present && !board.Tiles()[2].Present);
    QCOMPARE(board.UndoCount(), 1);
    QCOMPARE(board.UndoStack().Entry(1), (TTilePair{2, 1}));
    QVERIFY(!test.Game.CanRedo());
    QCOMPARE(test.Effects.Calls.front(), std::string("EnableRedo 0"));
    QCOMPARE(test.Effects.Count("EnableUndo 1"), 1);
    QCOMPARE(test.Effects.Status[TStatusPanel::TilesLeft], std::string("Tiles left:  3/184"));
    // Nothing is left to redo: a second redo changes nothing.
    test.Effects.Calls.clear();
    test.Game.Redo();
    QVERIFY(test.Effects.Calls.empty());
}

void TestRedoDealPause::redoRunsBackwardsThroughTheUndos()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9, 10}));
    PressTile(test, 1);
    PressTile(test, 2);
    PressTile(test, 6);
    PressTile(test, 5);
    test.Game.Undo();
    test.Game.Undo();
    QCOMPARE(test.Game.Board().PresentCount(), 6);
    test.Game.Redo();
    QVERIFY(!test.Game.Board().Tiles()[1].Present && test.Game.Board().Tiles()[5].Present);
    QVERIFY(test.Game.CanRedo());
    test.Game.Redo();
    QCOMPARE(test.Game.Board().PresentCount(), 2);
    QCOMPARE(test.Game.Board().UndoStack().Entry(1), (TTilePair{1, 2}));
    QCOMPARE(test.Game.Board().UndoStack().Entry(2), (TTilePair{6, 5}));
    QVERIFY(!test.Game.CanRedo());
}

void TestRedoDealPause::newRemovalClearsRedo()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9}));
    PressTile(test, 1);
    PressTile(test, 2);
    test.Game.Undo();
    test.Effects.Calls.clear();
    PressTile(test, 5);
    PressTile(test, 6);
    QVERIFY(!test.Game.CanRedo());
    QCOMPARE(test.Effects.Count("EnableRedo 0"), 1);
    test.Game.Redo();
    QVERIFY(test.Game.Board().Tiles()[1].Present && test.Game.Board().Tiles()[2].Present);
    QCOMPARE(test.Game.Board().PresentCount(), 3);
}

void TestRedoDealPause::dealsClearRedo_data()
{
    QTest::addColumn<int>("deal");
    QTest::newRow("shuffle") << 0;
    QTest::newRow("new game") << 1;
    QTest::newRow("restart") << 2;
    QTest::newRow("play deal") << 3;
}

void TestRedoDealPause::dealsClearRedo()
{
    QFETCH(int, deal);
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9, 10}));
    PressTile(test, 1);
    PressTile(test, 2);
    test.Game.Undo();
    QVERIFY(test.Game.CanRedo());
    test.Effects.Calls.clear();
    switch (deal) {
    case 0:
        test.Game.Shuffle();
        break;
    case 1:
        test.Game.NewGame();
        break;
    case 2:
        test.Game.Restart();
        break;
    default:
        test.Game.PlayDeal(12);
        break;
    }
    QVERIFY(!test.Game.CanRedo());
    QCOMPARE(test.Effects.Count("EnableRedo 0"), 1);
}

void TestRedoDealPause::redoDropsASelectionElsewhere()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 9}));
    PressTile(test, 1);
    PressTile(test, 2);
    test.Game.Undo();
    PressTile(test, 9);
    test.Game.Redo();
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    QVERIFY(!test.Game.Board().Tiles()[9].Selected);
    QVERIFY(!test.Game.Board().Tiles()[1].Present);
}

void TestRedoDealPause::sameNumberSameBoard()
{
    TTestGame first;
    TTestGame second;
    second.Random.Engine().seed(99u);
    StartOnDeal(first, 4242);
    StartOnDeal(second, 4242);
    QCOMPARE(TilePlaces(second.Game.Board()), TilePlaces(first.Game.Board()));
    QCOMPARE(first.Game.DealNumber(), 4242u);
    QCOMPARE(first.Effects.Count("ShowDealNumber 4242"), 1);
    TTestGame other;
    StartOnDeal(other, 4243);
    QVERIFY(TilePlaces(other.Game.Board()) != TilePlaces(first.Game.Board()));
}

void TestRedoDealPause::dealNumberPinned()
{
    // Deal 4242 on Babel, on every machine and standard library.
    TTestGame test;
    StartOnDeal(test, 4242);
    QString firstSix;
    for (int number = 1; number <= 6; ++number) {
        const TTileClass& tile = test.Game.Board().Tiles()[number];
        firstSix += QStringLiteral("%1,%2,%3 ").arg(tile.X).arg(tile.Y).arg(tile.Z);
    }
    QCOMPARE(firstSix, QStringLiteral("10,2,1 20,0,0 10,6,1 12,10,2 12,14,0 16,8,0 "));
}

void TestRedoDealPause::shufflesOfANumberedDealRepeat()
{
    TTestGame first;
    TTestGame second;
    StartOnDeal(first, 31);
    StartOnDeal(second, 31);
    const TTilePlaces dealt = TilePlaces(first.Game.Board());
    first.Game.Shuffle();
    second.Game.Shuffle();
    QCOMPARE(TilePlaces(second.Game.Board()), TilePlaces(first.Game.Board()));
    QVERIFY(TilePlaces(first.Game.Board()) != dealt);
}

void TestRedoDealPause::restartDealsTheStartAgain()
{
    TTestGame test;
    StartOnDeal(test, 77);
    const TTilePlaces dealt = TilePlaces(test.Game.Board());
    test.Game.Shuffle();
    const auto pair = test.Game.Board().FindMove();
    QVERIFY(pair.has_value());
    test.Game.PressTile(pair->First);
    test.Game.PressTile(pair->Second);
    test.Game.SetClock(300, 4);
    test.Effects.Calls.clear();

    test.Game.Restart();
    QCOMPARE(TilePlaces(test.Game.Board()), dealt);
    QCOMPARE(test.Game.Board().PresentCount(), TileCount);
    QCOMPARE(test.Game.DealNumber(), 77u);
    QCOMPARE(test.Game.ElapsedSeconds(), 0);
    QCOMPARE(test.Game.HintCount(), 0);
    QCOMPARE(test.Game.Board().UndoCount(), 0);
    QCOMPARE(test.Effects.Count("ShowDealNumber 77"), 1);
    QCOMPARE(test.Effects.Status[TStatusPanel::Hints], std::string("Hints:  0"));
}

void TestRedoDealPause::freshDealsAreNumbered()
{
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.DealFirstGame();
    const std::uint32_t first = test.Game.DealNumber();
    test.Game.NewGame();
    const std::uint32_t second = test.Game.DealNumber();
    QVERIFY(first >= 1 && first <= MaxFreshDealNumber);
    QVERIFY(second >= 1 && second <= MaxFreshDealNumber);
    QVERIFY(first != second);
    QCOMPARE(test.Effects.Count("ShowDealNumber " + std::to_string(second)), 1);
    // The board is the numbered deal's own.
    TTestGame replay;
    StartOnDeal(replay, second);
    QCOMPARE(TilePlaces(replay.Game.Board()), TilePlaces(test.Game.Board()));
}

void TestRedoDealPause::playDealKeepsNumbersInRange_data()
{
    QTest::addColumn<uint>("asked");
    QTest::addColumn<uint>("played");
    QTest::newRow("0") << 0u << 1u;
    QTest::newRow("1") << 1u << 1u;
    QTest::newRow("largest") << uint(MaxDealNumber) << uint(MaxDealNumber);
    QTest::newRow("past the largest") << uint(MaxDealNumber) + 1u << uint(MaxDealNumber);
}

void TestRedoDealPause::playDealKeepsNumbersInRange()
{
    QFETCH(uint, asked);
    QFETCH(uint, played);
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.PlayDeal(asked);
    QCOMPARE(test.Game.DealNumber(), std::uint32_t(played));
}

void TestRedoDealPause::pauseStopsTheClockAndHidesTheBoard()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5}));
    PressTile(test, 5);
    test.Effects.Calls.clear();
    test.Game.TogglePause();
    QVERIFY(test.Game.IsPaused());
    QCOMPARE(test.Effects.Calls,
             (std::vector<std::string>{"EnableGameTimer 0", "ShowPaused 1", "RepaintBoard"}));
    test.Effects.Calls.clear();
    test.Game.TogglePause();
    QVERIFY(!test.Game.IsPaused());
    // The clock runs again from the resume: the board shown is not studied for free.
    QCOMPARE(test.Effects.Calls,
             (std::vector<std::string>{"ShowPaused 0", "RepaintBoard", "EnableGameTimer 1"}));
    QVERIFY(test.Game.Board().Tiles()[5].Selected);
}

void TestRedoDealPause::pressWhilePausedOnlyResumes()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5}));
    PressTile(test, 1);
    test.Game.TogglePause();
    test.Effects.Calls.clear();
    PressTile(test, 2);
    QVERIFY(!test.Game.IsPaused());
    QCOMPARE(test.Game.Board().PresentCount(), 3);
    QCOMPARE(test.Effects.Calls,
             (std::vector<std::string>{"ShowPaused 0", "RepaintBoard", "EnableGameTimer 1"}));
    // The next press plays.
    PressTile(test, 2);
    QCOMPARE(test.Game.Board().PresentCount(), 1);
}

void TestRedoDealPause::resumingAWonGameLeavesTheClockStopped()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2}));
    PressTile(test, 1);
    PressTile(test, 2);
    QCOMPARE(test.Game.Board().PresentCount(), 0);
    test.Game.TogglePause();
    test.Effects.Calls.clear();
    test.Game.TogglePause();
    QVERIFY(!test.Game.IsPaused());
    QCOMPARE(test.Effects.Count("EnableGameTimer 1"), 0);
}

void TestRedoDealPause::commandsWhilePausedDoNothing()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9}));
    PressTile(test, 1);
    PressTile(test, 2);
    PressTile(test, 5);
    PressTile(test, 6);
    test.Game.Undo();
    const TTilePlaces before = TilePlaces(test.Game.Board());
    test.Game.TogglePause();
    test.Effects.Calls.clear();
    test.Game.Undo();
    test.Game.Redo();
    test.Game.Shuffle();
    QVERIFY(test.Game.IsPaused());
    test.Game.PressTile(9);
    QVERIFY(!test.Game.IsPaused());
    QCOMPARE(TilePlaces(test.Game.Board()), before);
    QCOMPARE(test.Game.Board().PresentCount(), 3);
    QCOMPARE(test.Game.Board().UndoCount(), 1);
    QVERIFY(test.Game.CanRedo());
    QVERIFY(!test.Game.Board().Tiles()[9].Selected);
}

void TestRedoDealPause::newGameEndsThePause()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2}));
    test.Game.TogglePause();
    test.Game.NewGame();
    QVERIFY(!test.Game.IsPaused());
    QCOMPARE(test.Effects.Count("ShowPaused 0"), 1);
    QCOMPARE(test.Effects.Last(), std::string("EnableGameTimer 1"));
}

QTEST_GUILESS_MAIN(TestRedoDealPause)
#include "tst_redo_deal_pause.moc"
