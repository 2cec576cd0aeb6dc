// What the game teaches: the kana spoken on selection, removal and hint, a
// press on another face shown and spoken, and the progress log: matches,
// hints, mismatches (no confusion) and peeks at a hidden romanisation.
#include <QTemporaryDir>
#include <QTest>

#include "store/kana_progress.h"
#include "store/reg_options.h"
#include "store/sqlite_connection.h"
#include "store/sqlite_statement.h"

#include "game_test_support.h"

using TLines = std::vector<std::string>;

namespace {

// The log as "face kind [other]", in the order written.
QStringList LoggedKinds(const std::filesystem::path& file)
{
    QStringList lines;
    // A missing file gives an empty list, the same answer as a log without rows, so a test can
    // compare with an empty QStringList in either case.
    if (!std::filesystem::exists(file)) {
        return lines;
    }
    TSqliteConnection connection(file);
    // Nothing written yet: no log either.
    if (!TSqliteStatement(connection, "SELECT 1 FROM sqlite_schema WHERE name = 'kana_event'")
             .Step()) {
        return lines;
    }
    // SQLite promises no order without ORDER BY, and the tests compare the result as a list, entry
    // by entry.
    TSqliteStatement row(connection, "SELECT face, kind, other FROM kana_event ORDER BY rowid");
    while (row.Step()) {
        QString line = QString::number(row.Integer(0)) + ' ' + QString::fromStdString(row.Text(1));
        // Null has to be told apart from 0 here, because 0 is a real face. A match gives "0
        // matched", a mismatch with face 2 gives "0 mismatched 2".
        if (!row.IsNull(2)) {
            line += ' ' + QString::number(row.Integer(2));
        }
        lines << line;
    }
    return lines;
}

} // namespace

// Qt Test runs the private slots one by one and feeds a slot the rows of its namesake ending in
// _data. Each run builds its own game, so no board, selection or recorded effect carries over.
// What is spoken or shown is read from Effects.Learning, what is stored from the database behind
// the game.
class TestLearn : public QObject {
    Q_OBJECT

private slots:
    void selectionSpeaksItsFace_data();
    void selectionSpeaksItsFace();
    void pressesThatSelectNothingAreSilent();
    void removalSpeaksThePairOnce();
    void undoIsSilentAndRedoSpeaks();
    void eachHintSpeaksOnce();
    void pressWhilePausedIsSilent();
    void otherFaceIsAConfusion_data();
    void otherFaceIsAConfusion();
    void pressOnCoveredTileIsNoConfusion();
    void progressCountsTheEvents();
    void failingStoreShowsOneErrorPerGame();
    void progressWaitsForTheWindowToAsk();
    void mismatchIsLoggedNotConfused();
    void peekCountsOnlyWhenHidden_data();
    void peekCountsOnlyWhenHidden();
    void pictureMatchingMakesNoKanaKnown();
    void burstIsWrittenOnceASecond();
};

void TestLearn::selectionSpeaksItsFace_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("face");
    // Four tiles share a face, so the face is (tile - 1) / 4 rounded down: tile 1 gives 0, tile 5
    // gives 1, and tile 184 gives 183 / 4 = 45.
    QTest::newRow("first tile") << 1 << 0;
    QTest::newRow("second face") << 5 << 1;
    QTest::newRow("last tile") << 184 << 45;
}

void TestLearn::selectionSpeaksItsFace()
{
    QFETCH(int, tile);
    QFETCH(int, face);
    TTestGame test;
    // Tile 9 (face 2) is only a bystander. It differs from the tile of every row, so no number is
    // placed twice.
    BuildBoard(test, Spread({tile, 9}));
    PressTile(test, tile);
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(tile));
    QCOMPARE(test.Effects.Learning, TLines{"Speak " + std::to_string(face)});
}

void TestLearn::pressesThatSelectNothingAreSilent()
{
    TTestGame test;
    // Tile 6 lies on tile 5 and is the only free one of the two.
    BuildBoard(test, {{5, 0, 0, 0}, {6, 0, 0, 1}, {9, 4, 0, 0}});
    PressEmptyBoard(test);
    // Given by number straight to the game: at this spot the hit test finds tile 6 or nothing, so
    // a press by position could not name tile 5.
    test.Game.PressTile(5); // covered
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    QCOMPARE(test.Effects.Learning, TLines{});
    PressTile(test, 9);
    PressTile(test, 9); // deselects
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    // The one entry comes from the press that selected tile 9; the press that deselected it added
    // none.
    QCOMPARE(test.Effects.Learning, TLines{"Speak 2"});
}

void TestLearn::removalSpeaksThePairOnce()
{
    TTestGame test;
    // Tiles 13 and 14 are both face 3. Tile 5 stays behind, so the removal does not also clear the
    // board.
    BuildBoard(test, Spread({13, 14, 5}));
    PressTile(test, 14);
    PressTile(test, 13);
    QCOMPARE(test.Game.Board().PresentCount(), 1);
    // One entry for selecting tile 14 and one for the removal. If the second press spoke both as a
    // press and as a removal, there would be three.
    QCOMPARE(test.Effects.Learning, (TLines{"Speak 3", "Speak 3"}));
}

void TestLearn::undoIsSilentAndRedoSpeaks()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 2, 5, 6, 9}));
    test.Game.PressTile(5);
    test.Game.PressTile(6);
    // Selection and removal have spoken by now; emptying the record leaves only what Undo and Redo
    // add.
    test.Effects.Learning.clear();
    test.Game.Undo();
    QCOMPARE(test.Game.Board().PresentCount(), 5);
    QCOMPARE(test.Effects.Learning, TLines{});
    test.Game.Redo();
    QCOMPARE(test.Game.Board().PresentCount(), 3);
    // Redo takes the pair off in one step with no selection before it, so face 1 is heard once and
    // not twice as with two presses.
    QCOMPARE(test.Effects.Learning, TLines{"Speak 1"});
}

void TestLearn::eachHintSpeaksOnce()
{
    TTestGame test;
    // 9 and 10 are the only pair.
    BuildBoard(test, Spread({1, 9, 5, 10}));
    test.Game.Hint();
    QCOMPARE(test.Effects.Learning, TLines{"Speak 2"});
    // The blink repaints many times and speaks no more.
    while (test.Effects.BlinkTimerRunning) {
        // No real timer runs here, so the test drives the blink itself. The loop ends because
        // AdvanceHintBlink stops the timer after the last step.
        test.Game.AdvanceHintBlink();
    }
    test.Game.Hint();
    QCOMPARE(test.Effects.Learning, (TLines{"Speak 2", "Speak 2"}));
}

void TestLearn::pressWhilePausedIsSilent()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 5}));
    test.Game.TogglePause();
    // The press only resumes.
    PressTile(test, 1);
    QVERIFY(!test.Game.IsPaused());
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(0));
    QCOMPARE(test.Effects.Learning, TLines{});
}

void TestLearn::otherFaceIsAConfusion_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("shown");
    // Shown in the order pressed: the selected tile's face first.
    QTest::newRow("lower first") << 1 << 9 << QStringLiteral("SpeakPair 0 2")
                                 << QStringLiteral("ShowConfusion 0 2");
    // Tile 184 is face 45 and tile 5 is face 1, so sorting the two faces by number would give "1
    // 45" and fail this row.
    QTest::newRow("higher first") << 184 << 5 << QStringLiteral("SpeakPair 45 1")
                                  << QStringLiteral("ShowConfusion 45 1");
}

void TestLearn::otherFaceIsAConfusion()
{
    QFETCH(int, selected);
    QFETCH(int, pressed);
    QFETCH(QString, spoken);
    QFETCH(QString, shown);
    TTestGame test;
    BuildBoard(test, Spread({selected, pressed}));
    PressTile(test, selected);
    test.Effects.Learning.clear();
    // Both records are emptied after the selection, so the checks below see the effects of the
    // second press alone.
    test.Effects.Calls.clear();
    PressTile(test, pressed);
    // The game itself stands as before.
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(selected));
    QVERIFY(!test.Game.Board().Tiles()[pressed].Selected);
    QCOMPARE(test.Game.Board().PresentCount(), 2);
    // No RepaintBoard is among the calls, since neither the selection nor the tiles changed.
    QCOMPARE(test.Effects.Calls, TLines{"EnableGameTimer 1"});
    QCOMPARE(test.Effects.Learning, (TLines{spoken.toStdString(), shown.toStdString()}));
}

void TestLearn::pressOnCoveredTileIsNoConfusion()
{
    TTestGame test;
    // Tile 6 lies on tile 9; 9 is no tile to compare.
    BuildBoard(test, {{1, 0, 0, 0}, {9, 4, 0, 0}, {6, 4, 0, 1}});
    PressTile(test, 1);
    test.Effects.Learning.clear();
    // With tile 1 selected, a free tile of another face would bring SpeakPair and ShowConfusion; a
    // covered one must bring neither and leave the selection alone.
    test.Game.PressTile(9);
    QCOMPARE(test.Effects.Learning, TLines{});
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(1));
}

void TestLearn::progressCountsTheEvents()
{
    QTemporaryDir dir;
    // Has to come before the store is built, which gets no path of its own here. The variable
    // belongs to the whole process and stays set for the slots that run later.
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    TRegOptions store;
    TTestGame test;
    test.Game.StartUp(store);
    BuildBoard(test, Spread({1, 2, 5, 6, 9, 10, 13}));
    test.Game.PressTile(1);
    test.Game.PressTile(2);
    test.Game.PressTile(5);
    test.Game.PressTile(13); // a mismatch of faces 1 and 3: no confusion
    // The mismatch left tile 5 selected, so this press completes the pair of face 1.
    test.Game.PressTile(6);
    test.Game.Undo(); // keeps the count
    test.Game.Redo(); // counts again
    test.Game.Hint(); // 9 and 10
    const auto counts = TKanaProgress(store.DatabasePath()).ReadAll();
    // The first number counts matches and the last one hints. Face 1 reaches 2 through the press
    // on tile 6 and the Redo, as Undo subtracts nothing. Face 2 has only its hint. Face 3 was
    // merely the other kana of a mismatch and stays at zero.
    QCOMPARE(counts[0], (TKanaCounts{1, 0, 0}));
    QCOMPARE(counts[1], (TKanaCounts{2, 0, 0}));
    QCOMPARE(counts[2], (TKanaCounts{0, 0, 1}));
    QCOMPARE(counts[3], (TKanaCounts{}));
    QVERIFY(TKanaProgress(store.DatabasePath()).MostConfused(5).empty());
    // Undo writes no row of its own, and Redo writes a second "1 matched". The mismatch is filed
    // under the selected face, with the pressed one behind it.
    QCOMPARE(LoggedKinds(store.DatabasePath()),
             (QStringList{"0 matched", "1 mismatched 3", "1 matched", "1 matched", "2 hinted"}));
    QCOMPARE(test.Effects.CountPrefix("ShowStoreError"), 0);
}

void TestLearn::failingStoreShowsOneErrorPerGame()
{
    TStoredGame stored;
    TTestGame& test = stored.Test;
    stored.BreakStore();
    for (int game = 0; game < 2; ++game) {
        BuildBoard(test, Spread({1, 2, 5, 6, 9, 10}));
        test.Game.PressTile(1);
        test.Game.PressTile(2);
        // A second pair in the same game, again with a store that fails: it must not add another
        // message.
        test.Game.PressTile(5);
        test.Game.PressTile(6);
        // Both pairs are gone, 6 - 4 = 2 tiles, so a failing store does not hold up play.
        QCOMPARE(test.Game.Board().PresentCount(), 2);
        QCOMPARE(test.Effects.CountPrefix("ShowStoreError"), 1);
        test.Game.StartNewGame();
    }
}

void TestLearn::progressWaitsForTheWindowToAsk()
{
    QTemporaryDir dir;
    TRegOptions store(dir.path().toStdString() + "/store.db");
    TTestGame test;
    // With this set, the test's window only notes that a write was asked for, and FlushProgress
    // has to be called by hand. In the tests that leave it unset, the log can be read right after
    // a press.
    test.Effects.DeferProgressWrites = true;
    test.Game.StartUp(store);
    BuildBoard(test, Spread({1, 2, 5, 6, 9, 13}));
    // One reader serves the whole test: ReadAll fetches from the database at each call, so it
    // shows nothing before the flush and the new counts after it.
    const TKanaProgress progress(store.DatabasePath());
    test.Game.PressTile(1);
    test.Game.PressTile(2);
    // Removed and repainted, but nothing written yet: the window is asked once.
    QCOMPARE(test.Game.Board().PresentCount(), 4);
    QCOMPARE(test.Effects.Calls.back(), std::string("RepaintBoard"));
    QCOMPARE(test.Effects.ProgressWritesScheduled, 1);
    QCOMPARE(progress.ReadAll()[0], (TKanaCounts{}));
    test.Game.PressTile(5);
    test.Game.PressTile(6);
    test.Game.PressTile(9);
    test.Game.PressTile(13); // a mismatch of faces 2 and 3
    // Still one request while the first is pending.
    QCOMPARE(test.Effects.ProgressWritesScheduled, 1);
    QVERIFY(test.Game.HasQueuedProgress());
    test.Game.FlushProgress();
    QVERIFY(!test.Game.HasQueuedProgress());
    const auto counts = progress.ReadAll();
    QCOMPARE(counts[0], (TKanaCounts{1, 0, 0}));
    QCOMPARE(counts[1], (TKanaCounts{1, 0, 0}));
    QCOMPARE(counts[2], (TKanaCounts{}));
    QCOMPARE(LoggedKinds(store.DatabasePath()),
             (QStringList{"0 matched", "1 matched", "2 mismatched 3"}));
    // Written once: a second flush adds nothing, and the next event asks again.
    test.Game.FlushProgress();
    QCOMPARE(progress.ReadAll()[0], (TKanaCounts{1, 0, 0}));
    // Tile 9 is still selected from before the flush, so this is another mismatch and makes the
    // second request. The press on tile 9 after it only deselects.
    test.Game.PressTile(13);
    test.Game.PressTile(9);
    QCOMPARE(test.Effects.ProgressWritesScheduled, 2);
}

// 23 presses on another kana are 23 mismatches, and no confusion at all.
void TestLearn::mismatchIsLoggedNotConfused()
{
    TStoredGame stored;
    BuildBoard(stored.Test, Spread({1, 9}));
    stored.Test.Game.PressTile(1);
    for (int press = 0; press < 23; ++press) {
        // A mismatch keeps tile 1 selected, so each further press on tile 9 meets the same
        // situation and logs one more row.
        stored.Test.Game.PressTile(9);
    }
    const TKanaProgress progress(stored.Store.DatabasePath());
    QVERIFY(progress.MostConfused(5).empty());
    // Mismatches live in the log alone; the counts of face 0 stay at zero.
    QCOMPARE(progress.ReadAll()[0], TKanaCounts{});
    QCOMPARE(LoggedKinds(stored.Store.DatabasePath()), QStringList(23, "0 mismatched 2"));
}

// A look-up is a peek exactly where the romanisation is hidden: under 0 for every tile, under 1
// for a tile that is not selected, under 2 for none, and under 3 once the kana is known.
void TestLearn::peekCountsOnlyWhenHidden_data()
{
    QTest::addColumn<int>("romaji");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("peeked");
    QTest::addColumn<bool>("known"); // tile 9's kana (face 2) is known
    QTest::newRow("never") << 0 << false << true << false;
    QTest::newRow("never, selected") << 0 << true << true << false;
    QTest::newRow("selected tile only") << 1 << false << true << false;
    QTest::newRow("selected tile only, selected") << 1 << true << false << false;
    QTest::newRow("always") << 2 << false << false << false;
    QTest::newRow("until learned, not known") << 3 << false << false << false;
    QTest::newRow("until learned, known") << 3 << false << true << true;
}

void TestLearn::peekCountsOnlyWhenHidden()
{
    QFETCH(int, romaji);
    QFETCH(bool, selected);
    QFETCH(bool, peeked);
    QFETCH(bool, known);
    TStoredGame stored;
    stored.Test.Game.SetRomaji(romaji);
    std::bitset<FaceCount> knownFaces;
    // Passing the flag as the value lets one statement serve both cases: false leaves bit 2 clear.
    knownFaces.set(2, known);
    stored.Test.Game.SetKnownFaces(knownFaces);
    BuildBoard(stored.Test, Spread({1, 9}));
    if (selected) {
        stored.Test.Game.PressTile(9);
    }
    stored.Test.Game.RomajiLookedUp(9);
    stored.Test.Game.RomajiLookedUp(0); // beside every tile
    QCOMPARE(LoggedKinds(stored.Store.DatabasePath()),
             peeked ? QStringList{"2 peeked"} : QStringList{});
    // Without a peek nothing has been written, and the kana_event table may not even exist, so the
    // query below runs only for the peeked rows.
    if (peeked) {
        TSqliteConnection connection(stored.Store.DatabasePath());
        // An event row keeps the romanisation setting it was made under. The log was just shown to
        // hold a single row, so one Step reads the value.
        TSqliteStatement setting(connection, "SELECT DISTINCT romaji FROM kana_event");
        QVERIFY(setting.Step());
        QCOMPARE(int(setting.Integer(0)), romaji);
    }
}

// A player who only matches pictures, with romanisation never shown, wins a
// whole game and knows no kana for it.
void TestLearn::pictureMatchingMakesNoKanaKnown()
{
    TStoredGame stored;
    TGameControl& game = stored.Test.Game;
    game.SetRomaji(0);
    // A fixed deal number makes every run start from the same board.
    game.PlayDeal(4242);
    int shuffles = 0;
    // The limit of 50 shuffles ends the loop if no move turns up; the check for an empty board
    // then fails instead of the test hanging.
    while (game.Board().PresentCount() > 0 && shuffles < 50) {
        if (const auto pair = game.Board().FindMove()) {
            game.PressTile(pair->First);
            game.PressTile(pair->Second);
        } else {
            game.Shuffle();
            ++shuffles;
        }
    }
    QCOMPARE(game.Board().PresentCount(), 0);
    const QStringList kinds = LoggedKinds(stored.Store.DatabasePath());
    QCOMPARE(kinds.size(), 92);
    // The space before "matched" matters: without it "mismatched" would pass the filter too.
    // Together with the total of 184 / 2 = 92 this shows that no other kind of event was logged.
    QCOMPARE(kinds.filter(QStringLiteral(" matched")).size(), 92);
    const auto mastery = TKanaProgress(stored.Store.DatabasePath()).ReadMastery();
    std::int64_t met = 0;
    for (const TKanaMastery& face : mastery) {
        QVERIFY(!face.Known);
        // A match counts as neither recalled nor missed. It only adds to Met, whose sum over all
        // faces is therefore 92, one for each pair.
        QCOMPARE(face.Recalled + face.Missed, 0);
        met += face.Met;
    }
    QCOMPARE(met, 92);
}

// Events of a burst go in one write: the window is asked to wait out the
// rest of the second since the last write.
void TestLearn::burstIsWrittenOnceASecond()
{
    TStoredGame stored;
    stored.Test.Effects.DeferProgressWrites = true;
    TGameControl& game = stored.Test.Game;
    // Nothing has been written yet, so the first write need not wait.
    QCOMPARE(game.ProgressWriteDelay(), std::chrono::milliseconds{0});
    BuildBoard(stored.Test, Spread({1, 2}));
    for (int press = 0; press < 500; ++press) {
        game.Hint();
    }
    QCOMPARE(stored.Test.Effects.ProgressWritesScheduled, 1);
    game.FlushProgress();
    // The 500 hints share one request and one flush, yet each keeps its own row.
    QCOMPARE(LoggedKinds(stored.Store.DatabasePath()), QStringList(500, "0 hinted"));
    QVERIFY(game.ProgressWriteDelay() > std::chrono::milliseconds{0});
    // The wait shrinks as time passes since the flush, and reading the log has used up some of it,
    // so the test checks a range and not exactly 1000 ms.
    QVERIFY(game.ProgressWriteDelay() <= std::chrono::milliseconds{1000});
}

// The guiless main starts a QCoreApplication, so the tests need no display; window effects are
// only recorded.
QTEST_GUILESS_MAIN(TestLearn)
#include "tst_learn.moc"
