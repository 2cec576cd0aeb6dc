// The hint blink on its timer with its penalty, and the game clock.
#include <functional>
#include <limits>
#include <map>

#include <QTest>

#include "game_test_support.h"

namespace {

// Which of the given tiles are lit, as a string of 0 and 1.
std::string LitPattern(const TBoard& board, const std::vector<int>& numbers)
{
    std::string pattern;
    for (const int number : numbers) {
        pattern += board.Tiles()[number].Hinted ? '1' : '0';
    }
    return pattern;
}

std::vector<int> LitTiles(const TBoard& board)
{
    std::vector<int> lit;
    for (const TTileClass& tile : board.Tiles()) {
        if (tile.Hinted) {
            lit.push_back(tile.Number());
        }
    }
    return lit;
}

} // namespace

class TestHintClock : public QObject {
    Q_OBJECT

private slots:
    void blinkHalf_data();
    void blinkHalf();
    void hintLightsFoundPairAndCharges();
    void hintWithoutMoveChargesNothing();
    void selectedTileStaysSelected();
    void blinkEnds_data();
    void blinkEnds();
    void otherRemovalKeepsTheBlink();
    void litTileTakenWithAnotherPartnerEndsTheBlink_data();
    void litTileTakenWithAnotherPartnerEndsTheBlink();
    void hintDuringABlinkReplacesIt();
    void hintStormCountsEveryPress();
    void clockText_data();
    void clockText();
    void tick_data();
    void tick();
    void firstTickAfterNewGame();
    void clockStopsAtItsTop();
};

void TestHintClock::blinkHalf_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("micros");

    QTest::newRow("short") << 0 << 400000;
    QTest::newRow("medium") << 1 << 900000;
    QTest::newRow("long") << 2 << 1400000;
    QTest::newRow("3") << 3 << 900000;
    QTest::newRow("255") << 255 << 900000;
}

void TestHintClock::blinkHalf()
{
    QFETCH(int, speed);
    QFETCH(int, micros);

    QCOMPARE(THintBlink::Half(static_cast<std::uint8_t>(speed)).count(), std::int64_t(micros));

    TTestGame test;
    BuildBoard(test, Spread({5, 6}));
    TGameSettings settings = test.Game.Settings();
    settings.HintSpeed = static_cast<std::uint8_t>(speed);
    test.Game.SetSettings(settings);
    test.Game.Hint();
    QCOMPARE(test.Effects.Count("StartBlinkTimer " + std::to_string(micros)), 1);
    QCOMPARE(test.Effects.CountPrefix("StartBlinkTimer"), 1);
}

void TestHintClock::hintLightsFoundPairAndCharges()
{
    TTestGame test;
    // Tile 1 has no partner; 5 and 6 are the lowest pair, 9 and 10 the next.
    BuildBoard(test, Spread({1, 5, 9, 10, 6}));
    test.Game.SetClock(19, test.Game.HintCount());
    test.Game.TickClock();
    QCOMPARE(test.Effects.Status[TStatusPanel::Time], std::string("Time:  0:00:20"));
    test.Effects.Calls.clear();

    test.Game.Hint();
    QCOMPARE(test.Game.HintCount(), 1);
    QCOMPARE(test.Game.ElapsedSeconds(), 30);
    QCOMPARE(test.Effects.Calls,
             (std::vector<std::string>{"Status 0 Tiles left:  5/184", "Status 1 Hints:  1",
                                       "RepaintBoard", "StartBlinkTimer 900000"}));
    // Each half cycle of the blink is one tick of the timer, drawn at once.
    std::vector<std::string> lit{LitPattern(test.Game.Board(), {1, 5, 6, 9, 10})};
    while (test.Effects.BlinkTimerRunning) {
        QVERIFY(test.Game.IsBlinking());
        test.Game.AdvanceHintBlink();
        QCOMPARE(test.Effects.Last(), std::string("RepaintBoard"));
        lit.push_back(LitPattern(test.Game.Board(), {1, 5, 6, 9, 10}));
        QVERIFY(lit.size() <= 10);
    }
    QCOMPARE(lit, (std::vector<std::string>{"01100", "00000", "01100", "00000", "01100", "00000",
                                            "01100", "00000", "01100", "00000"}));
    QVERIFY(!test.Game.IsBlinking());
    QCOMPARE(test.Effects.Count("StopBlinkTimer"), 1);
    QCOMPARE(test.Effects.Count("RepaintBoard"), 10);
    QCOMPARE(test.Effects.CountPrefix("EnableGameTimer"), 0);

    test.Game.TickClock();
    QCOMPARE(test.Effects.Status[TStatusPanel::Time], std::string("Time:  0:00:31"));
}

void TestHintClock::hintWithoutMoveChargesNothing()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 5, 9}));
    test.Game.SetClock(12, 2);
    test.Game.Hint();
    QCOMPARE(test.Effects.Calls,
             (std::vector<std::string>{"ShowInformation " + std::string(NoMovesText)}));
    QCOMPARE(test.Game.ElapsedSeconds(), 12);
    QCOMPARE(test.Game.HintCount(), 2);
}

void TestHintClock::selectedTileStaysSelected()
{
    TTestGame test;
    BuildBoard(test, Spread({5, 6}));
    PressTile(test, 6);
    test.Game.Hint();
    for (int tick = 0; tick < 9; ++tick) {
        QVERIFY(test.Game.Board().Tiles()[6].Selected);
        test.Game.AdvanceHintBlink();
    }
    QVERIFY(!test.Game.IsBlinking());
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(6));
    QVERIFY(test.Game.Board().Tiles()[6].Selected);
}

void TestHintClock::blinkEnds_data()
{
    QTest::addColumn<QString>("action");
    for (const char* action : {"New Game", "Shuffle", "Undo", "map change", "removing the lit pair",
                               "closing the window"}) {
        QTest::newRow(action) << QString::fromLatin1(action);
    }
}

void TestHintClock::blinkEnds()
{
    QFETCH(QString, action);
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.DealFirstGame();
    // A removal first, so that Undo has something to restore.
    const auto removed = test.Game.Board().FindMove();
    QVERIFY(removed.has_value());
    PressTile(test, removed->First);
    PressTile(test, removed->Second);
    QCOMPARE(test.Game.Board().UndoCount(), 1);
    test.Game.Hint();
    const auto pair = test.Game.Board().FindMove();
    QVERIFY(pair.has_value());
    test.Game.AdvanceHintBlink();
    test.Game.AdvanceHintBlink();
    QVERIFY(!LitTiles(test.Game.Board()).empty());
    test.Effects.Calls.clear();

    const std::map<QString, std::function<void()>> actions = {
        {"New Game", [&] { test.Game.NewGame(); }},
        {"Shuffle", [&] { test.Game.Shuffle(); }},
        {"Undo", [&] { test.Game.Undo(); }},
        {"map change",
         [&] {
             test.Game.OptionsChanged(TOptionsChoice{SettingsFromChoices(0, 0, 3, 0), true});
         }},
        {"removing the lit pair",
         [&] {
             PressTile(test, pair->First);
             PressTile(test, pair->Second);
         }},
        {"closing the window", [&] { test.Game.EndHintBlink(); }},
    };
    actions.at(action)();
    QVERIFY(LitTiles(test.Game.Board()).empty());
    QVERIFY(!test.Game.IsBlinking());
    QVERIFY(!test.Effects.BlinkTimerRunning);
    QCOMPARE(test.Effects.Count("StopBlinkTimer"), 1);
    // A tick already on its way lights nothing.
    test.Game.AdvanceHintBlink();
    QVERIFY(LitTiles(test.Game.Board()).empty());
}

void TestHintClock::litTileTakenWithAnotherPartnerEndsTheBlink_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("first lit tile with 3") << 1 << 3;
    QTest::newRow("second lit tile with 4") << 2 << 4;
    QTest::newRow("4 with the first lit tile") << 4 << 1;
}

// Tiles 1..4 share a face and are all free; the hint lights 1 and 2. When one
// of them goes with 3 or 4, the other must stop blinking: its pair is gone.
void TestHintClock::litTileTakenWithAnotherPartnerEndsTheBlink()
{
    QFETCH(int, first);
    QFETCH(int, second);
    TTestGame test;
    test.Game.SetWinnableDeals(false);
    BuildBoard(test, Spread({1, 2, 3, 4}));
    test.Game.Hint();
    QCOMPARE(LitTiles(test.Game.Board()), (std::vector<int>{1, 2}));
    test.Game.AdvanceHintBlink();
    test.Game.AdvanceHintBlink();
    PressTile(test, static_cast<TTileNumber>(first));
    PressTile(test, static_cast<TTileNumber>(second));
    QVERIFY(!test.Game.Board().Tiles()[first].Present);
    QVERIFY(!test.Game.IsBlinking());
    QVERIFY(!test.Effects.BlinkTimerRunning);
    QVERIFY(LitTiles(test.Game.Board()).empty());
    test.Game.AdvanceHintBlink();
    QVERIFY(LitTiles(test.Game.Board()).empty());
}

void TestHintClock::otherRemovalKeepsTheBlink()
{
    TTestGame test;
    BuildBoard(test, Spread({5, 6, 9, 10, 13}));
    test.Game.Hint();
    test.Game.AdvanceHintBlink();
    PressTile(test, 9);
    PressTile(test, 10);
    QVERIFY(!test.Game.Board().Tiles()[9].Present);
    QCOMPARE(test.Game.Board().UndoCount(), 1);
    QVERIFY(test.Effects.BlinkTimerRunning);
    test.Game.AdvanceHintBlink();
    QCOMPARE(LitPattern(test.Game.Board(), {5, 6, 9, 10}), std::string("1100"));
}

void TestHintClock::hintDuringABlinkReplacesIt()
{
    TTestGame test;
    BuildBoard(test, Spread({5, 6}));
    test.Game.Hint();
    for (int tick = 0; tick < 3; ++tick) {
        test.Game.AdvanceHintBlink();
    }
    QCOMPARE(LitPattern(test.Game.Board(), {5, 6}), std::string("00"));
    test.Effects.Calls.clear();
    test.Game.Hint();
    QCOMPARE(test.Game.HintCount(), 2);
    QCOMPARE(test.Game.ElapsedSeconds(), 20);
    QCOMPARE(test.Effects.Count("StopBlinkTimer"), 1);
    QCOMPARE(test.Effects.Last(), std::string("StartBlinkTimer 900000"));
    // The new blink starts lit and runs its own five cycles, no more.
    int ticks = 0;
    std::string lit = LitPattern(test.Game.Board(), {5, 6});
    while (test.Effects.BlinkTimerRunning && ticks < 100) {
        test.Game.AdvanceHintBlink();
        lit += LitPattern(test.Game.Board(), {5, 6});
        ++ticks;
    }
    QCOMPARE(ticks, 9);
    QCOMPARE(lit, std::string("11001100110011001100"));
}

void TestHintClock::hintStormCountsEveryPress()
{
    TTestGame test;
    BuildBoard(test, Spread({5, 6}));
    for (int press = 0; press < 2000; ++press) {
        test.Game.Hint();
    }
    QCOMPARE(test.Game.HintCount(), 2000);
    QCOMPARE(test.Game.ElapsedSeconds(), 20000);
    QCOMPARE(test.Effects.Count("StopBlinkTimer"), 1999);
    QVERIFY(test.Game.IsBlinking());
    test.Game.EndHintBlink();
    QVERIFY(LitTiles(test.Game.Board()).empty());
}

void TestHintClock::clockText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "0:00:00";
    QTest::newRow("1") << 1 << "0:00:01";
    QTest::newRow("59") << 59 << "0:00:59";
    QTest::newRow("60") << 60 << "0:01:00";
    QTest::newRow("3599") << 3599 << "0:59:59";
    QTest::newRow("3600") << 3600 << "1:00:00";
    QTest::newRow("15359") << 15359 << "4:15:59";
    QTest::newRow("15360") << 15360 << "4:16:00";
    QTest::newRow("36000") << 36000 << "10:00:00";
    QTest::newRow("360000") << 360000 << "100:00:00";
    QTest::newRow("top") << std::numeric_limits<std::int32_t>::max() << "596523:14:07";
    QTest::newRow("negative") << -5 << "0:00:00";
}

void TestHintClock::clockText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(TGameControl::ClockText(seconds), text.toStdString());
}

void TestHintClock::tick_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << 1 << "Time:  0:00:01";
    QTest::newRow("59") << 59 << "Time:  0:00:59";
    QTest::newRow("60") << 60 << "Time:  0:01:00";
    QTest::newRow("3599") << 3599 << "Time:  0:59:59";
    QTest::newRow("3600") << 3600 << "Time:  1:00:00";
    QTest::newRow("15359") << 15359 << "Time:  4:15:59";
    QTest::newRow("15360") << 15360 << "Time:  4:16:00";
    QTest::newRow("36000") << 36000 << "Time:  10:00:00";
}

void TestHintClock::tick()
{
    QFETCH(int, after);
    QFETCH(QString, text);

    TTestGame test;
    test.Game.SetClock(after - 1, test.Game.HintCount());
    test.Game.TickClock();
    QCOMPARE(test.Game.ElapsedSeconds(), after);
    QCOMPARE(test.Effects.Calls, (std::vector<std::string>{"Status 2 " + text.toStdString()}));
}

void TestHintClock::firstTickAfterNewGame()
{
    TTestGame test;
    test.Game.Board().CreateTiles(2);
    TGameSettings settings = test.Game.Settings();
    settings.MapNumber = 2;
    test.Game.SetSettings(settings);
    test.Game.SetClock(500, test.Game.HintCount());
    test.Game.StartNewGame();
    QCOMPARE(test.Effects.Status.count(TStatusPanel::Time), std::size_t(0));
    test.Game.TickClock();
    QCOMPARE(test.Effects.Status[TStatusPanel::Time], std::string("Time:  0:00:01"));
}

void TestHintClock::clockStopsAtItsTop()
{
    TTestGame test;
    BuildBoard(test, Spread({5, 6}));
    test.Game.SetClock(std::numeric_limits<std::int32_t>::max() - 3,
                       std::numeric_limits<std::int32_t>::max());
    test.Game.Hint();
    QCOMPARE(test.Game.ElapsedSeconds(), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(test.Game.HintCount(), std::numeric_limits<std::int32_t>::max());
    test.Game.TickClock();
    QCOMPARE(test.Game.ElapsedSeconds(), std::numeric_limits<std::int32_t>::max());
}

QTEST_GUILESS_MAIN(TestHintClock)
#include "tst_hint_clock.moc"
