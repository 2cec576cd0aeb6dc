// Selecting, matching, undo, shuffle, new game, win and loss.
#include <QTest>

#include "game_test_support.h"

class TestPlay : public QObject {
    Q_OBJECT

private slots:
    void everyPressStartsTheClockFirst();
    void selectAndDeselect();
    void otherFaceOrEmptyBoardChangesNothing();
    void sameFaceRemovesPair();
    void threeRemovalsThreeUndos();
    void undoKeepsSelection();
    void undoOnEmptyStack();
    void shuffleEmptiesUndo();
    void win_data();
    void win();
    void pressAfterWinRestartsClock();
    void newGameAfterWin();
    void newGameKeepsMapAndSettings();
    void loss_data();
    void loss();
    void noMovesMessageOnce();
};

void TestPlay::everyPressStartsTheClockFirst()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 5}));
    PressEmptyBoard(test);
    QCOMPARE(test.Effects.Calls.front(), std::string("EnableGameTimer 1"));
    test.Effects.Calls.clear();
    PressTile(test, 1);
    QCOMPARE(test.Effects.Calls.front(), std::string("EnableGameTimer 1"));
}

void TestPlay::selectAndDeselect()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 5}));
    PressEmptyBoard(test);
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    QCOMPARE(test.Effects.Last(), std::string("RepaintBoard"));

    PressTile(test, 5);
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(5));
    QVERIFY(test.Game.Board().Tiles()[5].Selected);
    QCOMPARE(test.Effects.Last(), std::string("RepaintBoard"));

    test.Effects.Calls.clear();
    PressTile(test, 5);
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    QVERIFY(!test.Game.Board().Tiles()[5].Selected);
    QCOMPARE(test.Effects.Calls, (std::vector<std::string>{"EnableGameTimer 1", "RepaintBoard"}));
}

void TestPlay::otherFaceOrEmptyBoardChangesNothing()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 5, 9}));
    PressTile(test, 1);
    test.Effects.Calls.clear();
    PressTile(test, 5);
    PressEmptyBoard(test);
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(1));
    QVERIFY(test.Game.Board().Tiles()[1].Selected);
    QVERIFY(!test.Game.Board().Tiles()[5].Selected);
    QCOMPARE(test.Game.Board().PresentCount(), 3);
    QCOMPARE(test.Effects.Calls,
             (std::vector<std::string>{"EnableGameTimer 1", "EnableGameTimer 1"}));
}

void TestPlay::sameFaceRemovesPair()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9}));
    PressTile(test, 2);
    PressTile(test, 1);
    const TBoard& board = test.Game.Board();
    QCOMPARE(board.PresentCount(), 3);
    QVERIFY(!board.Tiles()[1].Present && !board.Tiles()[2].Present);
    QVERIFY(!board.Tiles()[1].Selected && !board.Tiles()[2].Selected);
    QCOMPARE(board.SelectedTile(), TTileNumber(0));
    QCOMPARE(board.UndoCount(), 1);
    QCOMPARE(board.UndoStack().Entry(1), (TTilePair{2, 1}));
    QCOMPARE(test.Effects.Count("EnableUndo 1"), 1);
    QCOMPARE(test.Effects.Status[TStatusPanel::TilesLeft], std::string("Tiles left:  3/184"));
    QCOMPARE(test.Effects.CountPrefix("ShowInformation"), 0);
    // The counter is written before the repaint that ends the removal.
    QCOMPARE(test.Effects.Last(), std::string("RepaintBoard"));
}

void TestPlay::threeRemovalsThreeUndos()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9, 10, 13, 14}));
    test.Game.SetClock(77, 3);
    const std::vector<TTilePair> pairs{{1, 2}, {6, 5}, {9, 10}};
    int left = 8;
    for (const TTilePair& pair : pairs) {
        PressTile(test, pair.First);
        PressTile(test, pair.Second);
        left -= 2;
        QCOMPARE(test.Game.Board().PresentCount(), left);
    }
    QCOMPARE(test.Game.Board().UndoCount(), 3);

    test.Effects.Calls.clear();
    for (int undo = 2; undo >= 0; --undo) {
        test.Game.Undo();
        left += 2;
        const TTilePair back = pairs[undo];
        QVERIFY(test.Game.Board().Tiles()[back.First].Present);
        QVERIFY(test.Game.Board().Tiles()[back.Second].Present);
        for (int other = 0; other < undo; ++other) {
            QVERIFY(!test.Game.Board().Tiles()[pairs[other].First].Present);
        }
        QCOMPARE(test.Game.Board().UndoCount(), undo);
        QCOMPARE(test.Effects.Status[TStatusPanel::TilesLeft],
                 "Tiles left:  " + std::to_string(left) + "/184");
        QCOMPARE(test.Effects.Count("EnableUndo 0"), undo == 0 ? 1 : 0);
    }
    QCOMPARE(test.Effects.Last(), std::string("Status 1 Hints:  3"));
    QCOMPARE(test.Game.ElapsedSeconds(), 77);
    QCOMPARE(test.Game.HintCount(), 3);
    QCOMPARE(test.Effects.CountPrefix("EnableGameTimer"), 0);
}

void TestPlay::undoKeepsSelection()
{
    TTestGame test;
    // Tiles 1 to 4 share a face; tile 2 lies on tile 1.
    BuildBoard(
        test,
        {{1, 0, 0, 0}, {2, 0, 0, 1}, {3, 8, 0, 0}, {4, 12, 0, 0}, {5, 16, 0, 0}, {6, 20, 0, 0}});
    PressTile(test, 2);
    PressTile(test, 3);
    PressTile(test, 1);
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(1));

    test.Game.Undo();
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(1));
    QVERIFY(test.Game.Board().Tiles()[1].Selected);
    QVERIFY(!test.Game.Board().Tiles()[1].Uncovered);
    // The selection was free when chosen and is not examined again.
    PressTile(test, 4);
    QVERIFY(!test.Game.Board().Tiles()[1].Present);
    QVERIFY(!test.Game.Board().Tiles()[4].Present);
    QCOMPARE(test.Game.Board().UndoStack().Entry(1), (TTilePair{1, 4}));
}

void TestPlay::undoOnEmptyStack()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2}));
    test.Game.Undo();
    QCOMPARE(test.Game.Board().PresentCount(), 2);
    QCOMPARE(test.Effects.Calls,
             (std::vector<std::string>{"EnableUndo 0", "Status 0 Tiles left:  2/184",
                                       "Status 1 Hints:  0"}));
}

void TestPlay::shuffleEmptiesUndo()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9, 10, 13, 14}));
    PressTile(test, 1);
    PressTile(test, 2);
    PressTile(test, 5);
    const TPositionList before = PresentPositions(test.Game.Board());
    test.Effects.Calls.clear();
    test.Game.Shuffle();
    QCOMPARE(test.Game.Board().UndoCount(), 0);
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    QVERIFY(!test.Game.Board().Tiles()[5].Selected);
    QCOMPARE(test.Effects.Count("EnableUndo 0"), 1);
    QCOMPARE(test.Effects.Last(), std::string("RepaintBoard"));
    QCOMPARE(PresentPositions(test.Game.Board()), before);
    QCOMPARE(test.Game.Board().PresentCount(), 6);
}

void TestPlay::win_data()
{
    QTest::addColumn<int>("map");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("hints");
    QTest::addColumn<QString>("winner");

    QTest::newRow("Flat Square") << 3 << 41 << 2 << "ShowWinner 0:00:42|2|Flat Square";
    QTest::newRow("an hour") << 1 << 3599 << 0 << "ShowWinner 1:00:00|0|Babel";
    QTest::newRow("damaged map number") << 0 << 0 << 7 << "ShowWinner 0:00:01|7|currentMap: 0";
}

void TestPlay::win()
{
    QFETCH(int, map);
    QFETCH(int, elapsed);
    QFETCH(int, hints);
    QFETCH(QString, winner);

    TTestGame test;
    BuildBoard(test, Spread({9, 10}));
    TGameSettings settings = test.Game.Settings();
    settings.MapNumber = static_cast<std::uint8_t>(map);
    test.Game.SetSettings(settings);
    test.Game.SetClock(elapsed, hints);
    PressTile(test, 9);
    test.Effects.Calls.clear();
    PressTile(test, 10);

    const std::vector<std::string> expected{"EnableGameTimer 1",
                                            "EnableUndo 1",
                                            "Status 0 Tiles left:  0/184",
                                            "Status 1 Hints:  " + std::to_string(hints),
                                            "RepaintBoard",
                                            "EnableUndo 0",
                                            "EnableHintAndShuffle 0",
                                            "EnableGameTimer 0",
                                            winner.toStdString()};
    QCOMPARE(test.Effects.Calls, expected);
    QCOMPARE(test.Game.Board().UndoCount(), 0);
    QCOMPARE(test.Game.ElapsedSeconds(), elapsed + 1);
    QCOMPARE(test.Game.HintCount(), hints);
}

void TestPlay::pressAfterWinRestartsClock()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2}));
    PressTile(test, 1);
    PressTile(test, 2);
    test.Effects.Calls.clear();
    PressEmptyBoard(test);
    QCOMPARE(test.Effects.Calls, (std::vector<std::string>{"EnableGameTimer 1", "RepaintBoard"}));
    test.Game.TickClock();
    QCOMPARE(test.Effects.Status[TStatusPanel::Time], std::string("Time:  0:00:02"));
}

void TestPlay::newGameAfterWin()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2}));
    TGameSettings settings = test.Game.Settings();
    settings.MapNumber = 4;
    test.Game.SetSettings(settings);
    test.Game.SetClock(90, 5);
    PressTile(test, 1);
    PressTile(test, 2);
    test.Effects.Calls.clear();
    test.Game.NewGame();

    const TBoard& board = test.Game.Board();
    QCOMPARE(board.PresentCount(), TileCount);
    QCOMPARE(PresentPositions(board), MapPositions(4));
    QCOMPARE(board.UndoCount(), 0);
    QCOMPARE(test.Game.ElapsedSeconds(), 0);
    QCOMPARE(test.Game.HintCount(), 0);
    QCOMPARE(test.Effects.Status[TStatusPanel::TilesLeft], std::string("Tiles left:  184/184"));
    QCOMPARE(test.Effects.Status[TStatusPanel::Hints], std::string("Hints:  0"));
    QCOMPARE(test.Effects.Count("EnableUndo 0"), 1);
    const std::vector<std::string> tail(test.Effects.Calls.end() - 5, test.Effects.Calls.end());
    QCOMPARE(tail, (std::vector<std::string>{"RepaintBoard", "Status 0 Tiles left:  184/184",
                                             "Status 1 Hints:  0", "EnableHintAndShuffle 1",
                                             "EnableGameTimer 1"}));
    QVERIFY(board.FindMove().has_value());
}

void TestPlay::newGameKeepsMapAndSettings()
{
    TTestGame test;
    test.Game.SetSettings(SettingsFromChoices(0, 5, 5, 2));
    test.Game.Board().CreateTiles(6);
    test.Game.DealFirstGame();
    const auto pair = test.Game.Board().FindMove();
    QVERIFY(pair.has_value());
    test.Game.Board().Tiles()[pair->First].Present = false;
    test.Game.Board().Tiles()[pair->Second].Present = false;
    test.Game.Board().UndoStack().Push(*pair);
    test.Game.Board().Select(1);
    test.Game.SetClock(300, test.Game.HintCount());

    test.Game.StartNewGame();
    QCOMPARE(test.Game.Settings().FaceStyle, std::uint8_t(0));
    QCOMPARE(test.Game.Settings().MapNumber, std::uint8_t(6));
    QCOMPARE(test.Game.Settings().BackgroundIndex, std::uint8_t(5));
    QCOMPARE(test.Game.Settings().HintSpeed, std::uint8_t(2));
    QCOMPARE(PresentPositions(test.Game.Board()), MapPositions(6));
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    for (const TTileClass& tile : test.Game.Board().Tiles()) {
        QVERIFY(!tile.Selected);
    }
    QCOMPARE(test.Game.Board().UndoCount(), 0);
    QCOMPARE(test.Game.ElapsedSeconds(), 0);
}

void TestPlay::loss_data()
{
    QTest::addColumn<int>("stackHeight");
    QTest::addColumn<bool>("lost");

    for (int height = 1; height <= 9; ++height) {
        QTest::addRow("%d left in one stack", height) << height << true;
    }
    // Ten tiles are never tested for a loss; no pair is left, so the player is
    // told to shuffle instead.
    QTest::newRow("10 left in one stack") << 10 << false;
}

void TestPlay::loss()
{
    QFETCH(int, stackHeight);
    QFETCH(bool, lost);

    TPlaces places{{1, 40, 10, 0}, {2, 44, 10, 0}};
    for (int level = 0; level < stackHeight; ++level) {
        places.push_back(TPlace{5 + 4 * level, 0, 0, level}); // each of another face
    }
    TTestGame test;
    BuildBoard(test, places);
    PressTile(test, 1);
    PressTile(test, 2);
    QCOMPARE(test.Game.Board().PresentCount(), stackHeight);
    QCOMPARE(test.Effects.Count("ShowInformation " + LossText), lost ? 1 : 0);
    QCOMPARE(test.Effects.Count("ShowInformation " + std::string(NoMovesText)), lost ? 0 : 1);
    QCOMPARE(test.Effects.Last(), lost ? std::string("EnableGameTimer 0")
                                       : "ShowInformation " + std::string(NoMovesText));
    QCOMPARE(test.Effects.CountPrefix("ShowWinner"), 0);
}

void TestPlay::noMovesMessageOnce()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 9, 13}));
    PressTile(test, 1);
    test.Effects.Calls.clear();
    PressTile(test, 2);
    QCOMPARE(test.Effects.CountPrefix("ShowInformation"), 1);
    QCOMPARE(test.Effects.Last(), "ShowInformation " + std::string(NoMovesText));
    QCOMPARE(test.Effects.Count("EnableGameTimer 0"), 0);
    QCOMPARE(test.Game.Board().PresentCount(), 3);
}

QTEST_GUILESS_MAIN(TestPlay)
#include "tst_play.moc"
