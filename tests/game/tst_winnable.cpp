// Winnable Deals: the stored setting, new games the solver proves winnable,
// deals asked for by number, and the hint along a winning line.
#include <memory>

#include <QTemporaryDir>
#include <QTest>

#include "board/solver.h"
#include "game/winnable_deal.h"
#include "store/reg_options.h"
#include "tests/game/game_test_support.h"

namespace {

// Deal 42 of map 1 is unwinnable; the solver proves it in milliseconds.
constexpr std::uint32_t UnwinnableDeal = 42;

// Budgets no machine runs out of on these deals, so the outcome is the solver's alone.
constexpr TWinnableBudget AmpleBudget{
    std::chrono::milliseconds{20000}, std::chrono::milliseconds{60000}, 4,
    std::chrono::milliseconds{20000}, std::chrono::milliseconds{20000}};
constexpr TSolveBudget AmpleSolve{0, std::chrono::milliseconds{20000}};

// Picks the same fresh number every time.
class TOneNumberRandom final : public TRandomSource {
public:
    explicit TOneNumberRandom(int number) : m_number(number) {}
    void Seed() override {}
    int Draw(int, int) override { return m_number; }

private:
    int m_number;
};

struct TOneNumberGame {
    TRecordingGameEffects Effects;
    TOneNumberRandom Random{static_cast<int>(UnwinnableDeal)};
    TGameControl Game{Effects, Random};
};

std::vector<std::tuple<int, int, int, int>> Layout(const TBoard& board)
{
    std::vector<std::tuple<int, int, int, int>> layout;
    for (const TTileClass& tile : board.Tiles()) {
        layout.emplace_back(tile.X, tile.Y, tile.Z, tile.Present ? 1 : 0);
    }
    return layout;
}

std::vector<TTileNumber> HintedTiles(const TBoard& board)
{
    std::vector<TTileNumber> hinted;
    for (const TTileClass& tile : board.Tiles()) {
        if (tile.Hinted) {
            hinted.push_back(tile.Number());
        }
    }
    return hinted;
}

} // namespace

Q_DECLARE_METATYPE(TSolveVerdict)

class TestWinnable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingDefaultsOnAndRoundTrips();
    void newGameIsProvenWinnable();
    void offKeepsTheDealNumbers();
    void restartAndPlayDealDealExactlyN_data();
    void restartAndPlayDealDealExactlyN();
    void hintLiesOnAWinningLine_data();
    void hintLiesOnAWinningLine();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestWinnable::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
}

void TestWinnable::cleanup()
{
    m_config.reset();
}

// A first start stores 1 and the game takes it; what is written is what the
// next start reads, both ways.
void TestWinnable::settingDefaultsOnAndRoundTrips()
{
    TRegOptions store;
    {
        TTestGame test;
        test.Game.SetWinnableDeals(false);
        test.Game.FormCreate(store);
        QVERIFY(test.Game.WinnableDeals());
        QCOMPARE(store.Read(TSetting::Winnable), 1U);
    }
    for (const std::uint32_t value : {0U, 1U, 0U}) {
        store.Write(TSetting::Winnable, value);
        TRegOptions reader;
        TTestGame test;
        test.Game.FormCreate(reader);
        QCOMPARE(test.Game.WinnableDeals(), value != 0);
        QCOMPARE(reader.Read(TSetting::Winnable), value);
    }
}

// The fresh number is an unwinnable deal: the game moves on to a later deal
// whose solution replays through the game's own presses to a win.
void TestWinnable::newGameIsProvenWinnable()
{
    TOneNumberGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.SetWinnableBudget(AmpleBudget);
    QVERIFY(test.Game.WinnableDeals());
    test.Game.StartNewGame();
    QVERIFY(test.Game.DealNumber() > UnwinnableDeal);

    const TSolveResult result =
        SolveFrom(TSolverPosition::FromBoard(test.Game.Board()), AmpleSolve);
    QCOMPARE(result.Verdict, TSolveVerdict::Winnable);
    for (const TTilePair& pair : result.Sequence) {
        test.Game.PressTile(pair.First);
        test.Game.PressTile(pair.Second);
    }
    QCOMPARE(test.Game.Board().PresentCount(), 0);
    QCOMPARE(test.Effects.CountPrefix("ShowWinner"), 1);
}

// Off, every new game plays the fresh number the picker draws, as before.
void TestWinnable::offKeepsTheDealNumbers()
{
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.SetWinnableDeals(false);
    TFixedSeedRandom picker{20261215u};
    for (int game = 0; game < 6; ++game) {
        picker.Seed();
        const auto expected =
            static_cast<std::uint32_t>(picker.Draw(1, static_cast<int>(MaxFreshDealNumber)));
        test.Game.StartNewGame();
        QCOMPARE(test.Game.DealNumber(), expected);
    }

    TOneNumberGame unwinnable;
    unwinnable.Game.Board().CreateTiles(1);
    unwinnable.Game.SetWinnableDeals(false);
    unwinnable.Game.StartNewGame();
    QCOMPARE(unwinnable.Game.DealNumber(), UnwinnableDeal);
}

void TestWinnable::restartAndPlayDealDealExactlyN_data()
{
    QTest::addColumn<bool>("winnable");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// An unwinnable deal asked for by number is dealt as it is, and Restart deals
// it again tile for tile.
void TestWinnable::restartAndPlayDealDealExactlyN()
{
    QFETCH(bool, winnable);
    TTestGame reference;
    reference.Game.Board().CreateTiles(1);
    reference.Game.SetWinnableDeals(false);
    reference.Game.PlayDeal(UnwinnableDeal);

    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.SetWinnableDeals(winnable);
    test.Game.SetWinnableBudget(AmpleBudget);
    test.Game.PlayDeal(UnwinnableDeal);
    QCOMPARE(test.Game.DealNumber(), UnwinnableDeal);
    QVERIFY(Layout(test.Game.Board()) == Layout(reference.Game.Board()));

    const auto pair = test.Game.Board().FindMove();
    QVERIFY(pair);
    test.Game.PressTile(pair->First);
    test.Game.PressTile(pair->Second);
    test.Game.RestartActionExecute();
    QCOMPARE(test.Game.DealNumber(), UnwinnableDeal);
    QVERIFY(Layout(test.Game.Board()) == Layout(reference.Game.Board()));
}

void TestWinnable::hintLiesOnAWinningLine_data()
{
    QTest::addColumn<bool>("winnable");
    QTest::addColumn<TSolveVerdict>("afterHint");
    QTest::newRow("on") << true << TSolveVerdict::Winnable;
    QTest::newRow("off: the first playable pair") << false << TSolveVerdict::Unwinnable;
}

// Tile 4 covers tile 3, all four of one face: pairing 1 with 2 first strands
// 3 under 4; the hint must pair 4 with 1 or 2. The charge stays 10 s and one hint.
void TestWinnable::hintLiesOnAWinningLine()
{
    QFETCH(bool, winnable);
    QFETCH(TSolveVerdict, afterHint);
    TTestGame test;
    test.Game.SetWinnableDeals(winnable);
    test.Game.SetWinnableBudget(AmpleBudget);
    BuildBoard(test, {{3, 0, 0, 0}, {4, 0, 0, 1}, {1, 4, 0, 0}, {2, 8, 0, 0}});
    test.Game.HintActionExecute();
    const std::vector<TTileNumber> hinted = HintedTiles(test.Game.Board());
    QCOMPARE(hinted.size(), std::size_t{2});
    QCOMPARE(test.Game.HintCount(), 1);
    QCOMPARE(test.Game.ElapsedSeconds(), 10);
    QCOMPARE(test.Effects.CountPrefix("StartBlinkTimer"), 1);

    for (const TTileNumber number : hinted) {
        test.Game.Board().Tiles()[number].Present = false;
    }
    const TSolveResult result =
        SolveFrom(TSolverPosition::FromBoard(test.Game.Board()), AmpleSolve);
    QCOMPARE(result.Verdict, afterHint);
}

QTEST_GUILESS_MAIN(TestWinnable)
#include "tst_winnable.moc"
