// The hint blink with its penalty, and the game clock.
#include <limits>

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
    void nestedPressRemovesHintedPair();
    void nestedNewGameKeepsBlinkingSameTiles();
    void nestedHintRunsToItsEnd();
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

    QCOMPARE(TGameControl::HintBlinkHalf(static_cast<std::uint8_t>(speed)).count(),
             std::int64_t(micros));

    TTestGame test;
    BuildBoard(test, Spread({5, 6}));
    TGameSettings settings = test.Game.Settings();
    settings.HintSpeed = static_cast<std::uint8_t>(speed);
    test.Game.SetSettings(settings);
    test.Game.HintActionExecute();
    QCOMPARE(test.Effects.Count("Wait " + std::to_string(micros)), 10);
    QCOMPARE(test.Effects.CountPrefix("Wait"), 10);
}

void TestHintClock::hintLightsFoundPairAndCharges()
{
    TTestGame test;
    // Tile 1 has no partner; 5 and 6 are the lowest pair, 9 and 10 the next.
    BuildBoard(test, Spread({1, 5, 9, 10, 6}));
    test.Game.SetClock(19, test.Game.HintCount());
    test.Game.GameTimerTimer();
    QCOMPARE(test.Effects.Status[TStatusPanel::Time], std::string("Time:  0:00:20"));
    test.Effects.Calls.clear();

    std::vector<std::string> lit;
    std::vector<bool> hinting;
    test.Effects.OnWait = [&](int) {
        lit.push_back(LitPattern(test.Game.Board(), {1, 5, 6, 9, 10}));
        hinting.push_back(test.Game.IsHinting());
    };
    test.Game.HintActionExecute();

    QCOMPARE(test.Game.HintCount(), 1);
    QCOMPARE(test.Game.ElapsedSeconds(), 30);
    const std::vector<std::string> opening(test.Effects.Calls.begin(),
                                           test.Effects.Calls.begin() + 4);
    QCOMPARE(opening, (std::vector<std::string>{"Status 0 Tiles left:  5/184", "Status 1 Hints:  1",
                                                "RepaintBoard", "Wait 900000"}));
    QCOMPARE(lit, (std::vector<std::string>{"01100", "00000", "01100", "00000", "01100", "00000",
                                            "01100", "00000", "01100", "00000"}));
    QCOMPARE(hinting, std::vector<bool>(10, true));
    QVERIFY(!test.Game.IsHinting());
    QVERIFY(LitTiles(test.Game.Board()).empty());
    QCOMPARE(test.Effects.Count("RepaintBoard"), 10);
    QCOMPARE(test.Effects.CountPrefix("EnableGameTimer"), 0);

    test.Game.GameTimerTimer();
    QCOMPARE(test.Effects.Status[TStatusPanel::Time], std::string("Time:  0:00:31"));
}

void TestHintClock::hintWithoutMoveChargesNothing()
{
    TTestGame test;
    BuildBoard(test, Spread({1, 5, 9}));
    test.Game.SetClock(12, 2);
    test.Game.HintActionExecute();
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
    std::vector<bool> selected;
    test.Effects.OnWait = [&](int) { selected.push_back(test.Game.Board().Tiles()[6].Selected); };
    test.Game.HintActionExecute();
    QCOMPARE(selected, std::vector<bool>(10, true));
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(6));
}

void TestHintClock::nestedPressRemovesHintedPair()
{
    TTestGame test;
    BuildBoard(test, Spread({5, 6, 9, 10, 13}));
    std::vector<std::string> lit;
    test.Effects.OnWait = [&](int index) {
        if (index == 0) {
            PressTile(test, 5);
            PressTile(test, 6);
        }
        lit.push_back(LitPattern(test.Game.Board(), {5, 6, 9, 10}));
    };
    test.Game.HintActionExecute();

    QVERIFY(!test.Game.Board().Tiles()[5].Present);
    QVERIFY(!test.Game.Board().Tiles()[6].Present);
    QCOMPARE(test.Game.Board().UndoCount(), 1);
    QCOMPARE(lit, (std::vector<std::string>{"1100", "0000", "1100", "0000", "1100", "0000", "1100",
                                            "0000", "1100", "0000"}));
    QVERIFY(LitTiles(test.Game.Board()).empty());
}

void TestHintClock::nestedNewGameKeepsBlinkingSameTiles()
{
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.FormShow();
    const auto pair = test.Game.Board().FindMove();
    QVERIFY(pair.has_value());
    const std::vector<int> expected{pair->First, pair->Second};

    std::vector<std::vector<int>> lit;
    test.Effects.OnWait = [&](int index) {
        if (index == 2) {
            test.Game.NewGameActionExecute();
        }
        lit.push_back(LitTiles(test.Game.Board()));
    };
    test.Game.HintActionExecute();

    QCOMPARE(int(lit.size()), 10);
    for (int index = 0; index < 10; ++index) {
        QCOMPARE(lit[index], index % 2 == 0 ? expected : std::vector<int>{});
    }
    // The new game reset the counters after the hint had charged them.
    QCOMPARE(test.Game.HintCount(), 0);
    QCOMPARE(test.Game.ElapsedSeconds(), 0);
    QCOMPARE(test.Game.Board().PresentCount(), TileCount);
}

void TestHintClock::nestedHintRunsToItsEnd()
{
    TTestGame test;
    BuildBoard(test, Spread({5, 6}));
    std::vector<bool> hinting;
    test.Effects.OnWait = [&](int index) {
        if (index == 0) {
            test.Game.HintActionExecute();
        }
        hinting.push_back(test.Game.IsHinting());
    };
    test.Game.HintActionExecute();
    QCOMPARE(test.Effects.CountPrefix("Wait"), 20);
    QCOMPARE(hinting, std::vector<bool>(20, true));
    QVERIFY(!test.Game.IsHinting());
    QCOMPARE(test.Game.HintCount(), 2);
    QCOMPARE(test.Game.ElapsedSeconds(), 20);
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
    test.Game.GameTimerTimer();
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
    test.Game.GameTimerTimer();
    QCOMPARE(test.Effects.Status[TStatusPanel::Time], std::string("Time:  0:00:01"));
}

void TestHintClock::clockStopsAtItsTop()
{
    TTestGame test;
    BuildBoard(test, Spread({5, 6}));
    test.Game.SetClock(std::numeric_limits<std::int32_t>::max() - 3,
                       std::numeric_limits<std::int32_t>::max());
    test.Game.HintActionExecute();
    QCOMPARE(test.Game.ElapsedSeconds(), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(test.Game.HintCount(), std::numeric_limits<std::int32_t>::max());
    test.Game.GameTimerTimer();
    QCOMPARE(test.Game.ElapsedSeconds(), std::numeric_limits<std::int32_t>::max());
}

QTEST_GUILESS_MAIN(TestHintClock)
#include "tst_hint_clock.moc"
