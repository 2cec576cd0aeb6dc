// Listen: the kana called, right and wrong first presses, two misses lighting
// the pair, お and を as one sound, and a call only where a free pair is.
#include <chrono>
#include <vector>

#include <QTemporaryDir>
#include <QTest>

#include "store/reg_options.h"

#include "game_test_support.h"

using TLines = std::vector<std::string>;
using TNumbers = std::vector<int>;
Q_DECLARE_METATYPE(TNumbers)
Q_DECLARE_METATYPE(TLines)

namespace {

// Tile numbers by face: a face's four tiles are 4 * face + 1 .. 4 * face + 4.
constexpr int Tile(int face, int which)
{
    return 4 * face + 1 + which;
}
constexpr int O = 3;
constexpr int Wo = 21;

// A game in a temporary settings folder, in Listen, its log kept there.
struct TListenGame {
    QTemporaryDir Dir;
    TRegOptions Store{Dir.path().toStdString() + "/store.db"};
    TTestGame Test;
    explicit TListenGame(const TNumbers& tiles)
    {
        Test.Game.StartUp(Store);
        TGameSettings settings = Test.Game.Settings();
        settings.LearnMode = static_cast<std::uint8_t>(TLearnMode::Listen);
        Test.Game.SetSettings(settings);
        BuildBoard(Test, Spread(tiles));
        Test.Game.LearnModeChanged();
    }
    // The log as "face kind [other]" with " mode M" and " ms" where timed.
    QStringList Logged() const { return LoggedEvents(Store.DatabasePath(), true); }
};

} // namespace

class TestListen : public QObject {
    Q_OBJECT

private slots:
    void callsAKanaWithAFreePair_data();
    void callsAKanaWithAFreePair();
    void rightFirstPressSelects_data();
    void rightFirstPressSelects();
    void wrongPressIsAMiss();
    void twoMissesLightThePair();
    void hintShowsTheCalledPair();
    void removingTheCalledPairCallsTheNext();
    void missedKanaIsCalledAgainInTheGame();
    void plainModeCallsNothing();
    void winnerTallyCountsFirstTriesAndSlips();
    void rightAnswersKeepAWinnableDealWinnable_data();
    void rightAnswersKeepAWinnableDealWinnable();
};

void TestListen::callsAKanaWithAFreePair_data()
{
    QTest::addColumn<TNumbers>("tiles");
    QTest::addColumn<int>("called"); // -1: none
    QTest::newRow("lowest face of several pairs")
        << TNumbers{Tile(7, 0), Tile(7, 1), Tile(2, 0), Tile(2, 3)} << 2;
    QTest::newRow("one free pair only")
        << TNumbers{Tile(0, 0), Tile(9, 0), Tile(9, 2), Tile(12, 0)} << 9;
    QTest::newRow("お and を single: no pair") << TNumbers{Tile(O, 0), Tile(Wo, 0)} << -1;
    QTest::newRow("no pair at all") << TNumbers{Tile(1, 0), Tile(4, 0), Tile(6, 0)} << -1;
}

void TestListen::callsAKanaWithAFreePair()
{
    QFETCH(TNumbers, tiles);
    QFETCH(int, called);
    TListenGame game(tiles);
    const std::optional<int> expected = called < 0 ? std::nullopt : std::optional<int>(called);
    QCOMPARE(game.Test.Game.CalledFace(), expected);
    const TLines heard =
        called < 0 ? TLines{"ShowCall 0"} : TLines{"Speak " + std::to_string(called), "ShowCall 1"};
    QCOMPARE(game.Test.Effects.Learning, heard);
}

void TestListen::rightFirstPressSelects_data()
{
    QTest::addColumn<TNumbers>("tiles");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("called");
    QTest::newRow("the called kana")
        << TNumbers{Tile(1, 0), Tile(1, 1), Tile(5, 0)} << Tile(1, 1) << 1;
    QTest::newRow("を when お is called")
        << TNumbers{Tile(O, 0), Tile(O, 1), Tile(Wo, 0)} << Tile(Wo, 0) << O;
    QTest::newRow("お when を is called")
        << TNumbers{Tile(Wo, 0), Tile(Wo, 2), Tile(O, 3)} << Tile(O, 3) << Wo;
}

void TestListen::rightFirstPressSelects()
{
    QFETCH(TNumbers, tiles);
    QFETCH(int, pressed);
    QFETCH(int, called);
    TListenGame game(tiles);
    QCOMPARE(game.Test.Game.CalledFace(), std::optional<int>(called));
    game.Test.Effects.Learning.clear();
    PressTile(game.Test, pressed);
    QCOMPARE(game.Test.Game.Board().SelectedTile(), TTileNumber(pressed));
    QCOMPARE(game.Test.Effects.Learning, TLines{"Speak " + std::to_string((pressed - 1) / 4)});
    QCOMPARE(game.Logged(), QStringList{QString::number(called) + " called_ok mode 1 ms"});
    // Deselecting and selecting again logs the call once.
    PressTile(game.Test, pressed);
    PressTile(game.Test, pressed);
    QCOMPARE(game.Logged().size(), 1);
}

void TestListen::wrongPressIsAMiss()
{
    TListenGame game({Tile(1, 0), Tile(1, 1), Tile(17, 0)});
    game.Test.Effects.Learning.clear();
    PressTile(game.Test, Tile(17, 0));
    QCOMPARE(game.Test.Game.Board().SelectedTile(), TTileNumber(0));
    QCOMPARE(game.Test.Effects.Learning, (TLines{"SpeakPair 1 17", "ListenAgain 17"}));
    QCOMPARE(game.Test.Game.CalledFace(), std::optional<int>(1));
    QCOMPARE(game.Test.Game.HintCount(), 0);
    QCOMPARE(game.Logged(), QStringList{"1 called_miss 17 mode 1"});
}

void TestListen::twoMissesLightThePair()
{
    TListenGame game({Tile(1, 0), Tile(1, 1), Tile(17, 0), Tile(20, 0)});
    PressTile(game.Test, Tile(17, 0));
    QVERIFY(!game.Test.Effects.BlinkTimerRunning);
    PressTile(game.Test, Tile(20, 0));
    const auto& tiles = game.Test.Game.Board().Tiles();
    QVERIFY(tiles[Tile(1, 0)].Hinted && tiles[Tile(1, 1)].Hinted);
    QVERIFY(game.Test.Effects.BlinkTimerRunning);
    QCOMPARE(game.Test.Game.HintCount(), 1);
    QCOMPARE(game.Test.Game.ElapsedSeconds(), 10);
    QCOMPARE(game.Logged(), (QStringList{"1 called_miss 17 mode 1", "1 called_miss 20 mode 1",
                                         "1 hinted mode 1"}));
    // A right press still counts, though not as a first try.
    PressTile(game.Test, Tile(1, 0));
    QCOMPARE(game.Logged().last(), QString("1 called_ok mode 1 ms"));
}

void TestListen::hintShowsTheCalledPair()
{
    // FindMove would offer face 1's pair first; the call is face 1 too, so
    // call a later face by answering the first.
    TListenGame game({Tile(1, 0), Tile(1, 1), Tile(1, 2), Tile(1, 3), Tile(9, 0), Tile(9, 1)});
    PressTile(game.Test, Tile(1, 0));
    PressTile(game.Test, Tile(1, 1));
    // Face 1 was asked and answered right: not due again today, so 9 is called.
    QCOMPARE(game.Test.Game.CalledFace(), std::optional<int>(9));
    game.Test.Game.Hint();
    const auto& tiles = game.Test.Game.Board().Tiles();
    QVERIFY(tiles[Tile(9, 0)].Hinted && tiles[Tile(9, 1)].Hinted);
    QVERIFY(!tiles[Tile(1, 2)].Hinted && !tiles[Tile(1, 3)].Hinted);
    QCOMPARE(game.Test.Game.HintCount(), 1);
}

void TestListen::removingTheCalledPairCallsTheNext()
{
    TListenGame game({Tile(1, 0), Tile(1, 1), Tile(4, 0), Tile(4, 3), Tile(6, 0), Tile(7, 0)});
    game.Test.Effects.Learning.clear();
    PressTile(game.Test, Tile(1, 0));
    PressTile(game.Test, Tile(1, 1));
    QCOMPARE(game.Test.Game.Board().PresentCount(), 4);
    // The pair is heard, then the next call.
    QCOMPARE(game.Test.Effects.Learning, (TLines{"Speak 1", "SpeakPair 1 4", "ShowCall 1"}));
    QCOMPARE(game.Test.Game.CalledFace(), std::optional<int>(4));
    // The last pair leaves no free pair: the usual message, no call.
    PressTile(game.Test, Tile(4, 0));
    PressTile(game.Test, Tile(4, 3));
    QCOMPARE(game.Test.Game.CalledFace(), std::nullopt);
    QCOMPARE(game.Test.Effects.Learning.back(), std::string("ShowCall 0"));
    QCOMPARE(game.Test.Effects.Count("ShowInformation " + std::string(NoMovesText)), 1);
}

void TestListen::missedKanaIsCalledAgainInTheGame()
{
    // Four faces with two pairs each, so each can be called twice.
    TNumbers tiles;
    for (const int face : {1, 2, 3, 5}) {
        for (int which = 0; which < 4; ++which) {
            tiles.push_back(Tile(face, which));
        }
    }
    TListenGame game(tiles);
    std::vector<int> calls{*game.Test.Game.CalledFace()};
    // The first call is missed once, then answered.
    PressTile(game.Test, Tile(5, 0));
    for (int round = 0; round < 3; ++round) {
        const int face = *game.Test.Game.CalledFace();
        const auto& present = game.Test.Game.Board().Tiles();
        std::vector<int> pair;
        for (int which = 0; which < 4 && pair.size() < 2; ++which) {
            if (present[Tile(face, which)].Present) {
                pair.push_back(Tile(face, which));
            }
        }
        PressTile(game.Test, pair[0]);
        PressTile(game.Test, pair[1]);
        calls.push_back(*game.Test.Game.CalledFace());
    }
    // Two other kana, then the missed one again before the last unasked one.
    QCOMPARE(calls, (std::vector<int>{1, 2, 3, 1}));
}

void TestListen::plainModeCallsNothing()
{
    TTestGame test;
    BuildBoard(test, Spread({Tile(1, 0), Tile(1, 1), Tile(17, 0)}));
    test.Game.LearnModeChanged();
    QCOMPARE(test.Game.CalledFace(), std::nullopt);
    PressTile(test, Tile(17, 0));
    QCOMPARE(test.Game.Board().SelectedTile(), TTileNumber(Tile(17, 0)));
    QCOMPARE(test.Effects.Learning, TLines{"Speak 17"});
}

void TestListen::winnerTallyCountsFirstTriesAndSlips()
{
    TListenGame game({Tile(1, 0), Tile(1, 1), Tile(2, 0), Tile(2, 1)});
    PressTile(game.Test, Tile(2, 0)); // a slip: 1 called, 2 pressed
    PressTile(game.Test, Tile(1, 0));
    PressTile(game.Test, Tile(1, 1));
    PressTile(game.Test, Tile(2, 0));
    PressTile(game.Test, Tile(2, 1));
    QCOMPARE(game.Test.Game.Board().PresentCount(), 0);
    const TLearnTally& tally = game.Test.Effects.Tally;
    QCOMPARE(tally.Mode, TLearnMode::Listen);
    QCOMPARE(tally.Asked, 2);
    QCOMPARE(tally.FirstTry, 1);
    QCOMPARE(tally.Slips, (std::map<std::pair<int, int>, int>{{{1, 2}, 1}}));
}

// With Winnable Deals on, the game calls only kana whose pair on the known
// winning line is free: a listener who answers every call right (taking the
// pair the line takes where a kana has more than two free tiles) is never led
// into a lost position. These Babel deals were lost after a few right
// answers when the calls ignored the line.
void TestListen::rightAnswersKeepAWinnableDealWinnable_data()
{
    QTest::addColumn<int>("deal");
    QTest::addColumn<bool>("byHint");
    for (int deal : {3, 9, 29}) {
        QTest::addRow("Babel deal %d", deal) << deal << false;
    }
    // A learner who asks Hint at every call and plays the lit pair.
    QTest::addRow("Babel deal 3, by hints") << 3 << true;
}

void TestListen::rightAnswersKeepAWinnableDealWinnable()
{
    QFETCH(int, deal);
    QFETCH(bool, byHint);
    QTemporaryDir dir;
    TRegOptions store(dir.path().toStdString() + "/store.db");
    TTestGame test;
    test.Game.StartUp(store);
    TGameSettings settings = test.Game.Settings();
    settings.MapNumber = 1;
    settings.WinnableDeals = true;
    settings.LearnMode = static_cast<std::uint8_t>(TLearnMode::Listen);
    test.Game.SetSettings(settings);
    // The background search must find its line, also in an instrumented
    // build that solves some forty times slower than a plain one.
    TWinnableBudget budget;
    budget.HintSearch = std::chrono::minutes{2};
    test.Game.SetWinnableBudget(budget);
    test.Game.PlayDeal(static_cast<std::uint32_t>(deal));
    const TBoard& board = test.Game.Board();
    for (int answered = 0; board.PresentCount() > 0; ++answered) {
        test.Game.WaitForHintSearch();
        test.Effects.RunPosted();
        QVERIFY2(test.Effects.Status[TStatusPanel::Notice] != NoWinningLineText,
                 qPrintable(QString("lost after %1 right answers").arg(answered)));
        const std::optional<int> called = test.Game.CalledFace();
        QVERIFY2(called, qPrintable(QString("no call after %1 answers").arg(answered)));
        const auto isFreeOfCalled = [&](TTileNumber tile) {
            return board.Tiles()[tile].Present && board.IsFree(tile) &&
                   board.Tiles()[tile].Face() == *called;
        };
        std::vector<TTileNumber> free;
        for (const TTileClass& tile : board.Tiles()) {
            if (tile.Number() != 0 && isFreeOfCalled(tile.Number())) {
                free.push_back(tile.Number());
            }
        }
        QVERIFY(free.size() >= 2);
        TTilePair answer{free[0], free[1]};
        if (byHint) {
            test.Game.Hint();
            std::vector<TTileNumber> lit;
            for (const TTileClass& tile : board.Tiles()) {
                if (tile.Number() != 0 && tile.Present && tile.Hinted) {
                    lit.push_back(tile.Number());
                }
            }
            QCOMPARE(lit.size(), std::size_t(2));
            answer = {lit[0], lit[1]};
        } else {
            for (const TTilePair& step : test.Game.WinningLine()) {
                if (isFreeOfCalled(step.First) && isFreeOfCalled(step.Second)) {
                    answer = step;
                    break;
                }
            }
        }
        test.Game.PressTile(answer.First);
        test.Game.PressTile(answer.Second);
    }
    test.Game.WaitForHintSearch();
}

QTEST_GUILESS_MAIN(TestListen)
#include "tst_listen.moc"
