// Winnable Deals: the stored setting, new games the solver proves winnable,
// deals asked for by number, and the hint along a winning line.
#include <memory>
#include <tuple>
#include <vector>

#include <QTemporaryDir>
#include <QTest>

#include "solver/solver.h"
#include "game/winnable_deal.h"
#include "store/reg_options.h"
#include "tests/game/game_test_support.h"

namespace {

// Deal 42 of map 1 is unwinnable; the solver proves it in milliseconds.
constexpr std::uint32_t UnwinnableDeal = 42;

// Budgets no machine runs out of on these deals, so the outcome is the solver's alone.
constexpr TWinnableBudget AmpleBudget{
    std::chrono::milliseconds{20000}, std::chrono::milliseconds{60000}, 4,
    std::chrono::milliseconds{20000}, std::chrono::milliseconds{20000},
    std::chrono::milliseconds{20000}};
const TSolveBudget AmpleSolve = CpuBudget(std::chrono::milliseconds{20000});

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

// Never exchanges (every draw is 1), so each deal only rotates the present
// tiles, twice; counts the deals by their seeds, two a deal.
class TRotatingRandom final : public TRandomSource {
public:
    int Seeds = 0;
    void Seed() override { ++Seeds; }
    int Draw(int, int) override { return 1; }
};

using TArrangement = std::vector<std::tuple<int, int, int>>;

TArrangement Arrangement(const TBoard& board, const std::vector<int>& numbers)
{
    TArrangement places;
    for (const int number : numbers) {
        const TTileClass& tile = board.Tiles()[number];
        places.emplace_back(tile.X, tile.Y, tile.Z);
    }
    return places;
}

/*
 * Tiles 1..4 show one face, 5 and 6 another. Dealt from Start, the first deal
 * leaves 5 under 6 in one stack (a playable pair beside them, so the deal's
 * repair leaves it alone): unwinnable. The next deal puts 1 under 2 and 3
 * under 4 with 5 and 6 apart: winnable.
 */
const TPlaces ShuffleStart = {{1, 12, 0, 0}, {2, 12, 0, 1}, {3, 0, 0, 0},
                              {4, 20, 0, 0}, {5, 6, 0, 0},  {6, 6, 0, 1}};
const TArrangement StrandedDraw = {{0, 0, 0}, {20, 0, 0}, {6, 0, 0},
                                   {6, 0, 1}, {12, 0, 0}, {12, 0, 1}};
const TArrangement WinnableDraw = {{6, 0, 0},  {6, 0, 1}, {12, 0, 0},
                                   {12, 0, 1}, {0, 0, 0}, {20, 0, 0}};

} // namespace

Q_DECLARE_METATYPE(TSolveVerdict)
Q_DECLARE_METATYPE(TArrangement)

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
    void shuffleRedrawsAnUnwinnableArrangement_data();
    void shuffleRedrawsAnUnwinnableArrangement();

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

void TestWinnable::shuffleRedrawsAnUnwinnableArrangement_data()
{
    QTest::addColumn<int>("redraws");
    QTest::addColumn<int>("deals");
    QTest::addColumn<TArrangement>("arrangement");
    QTest::addColumn<TSolveVerdict>("verdict");
    QTest::newRow("redraws allowed: the proven loss is dealt again")
        << 4 << 2 << WinnableDraw << TSolveVerdict::Winnable;
    QTest::newRow("no redraws: the first draw stays")
        << 0 << 1 << StrandedDraw << TSolveVerdict::Unwinnable;
}

// The redraw the game's Shuffle makes with Winnable Deals on: the arrangement
// the solver proves lost is dealt again, the winnable one stays.
void TestWinnable::shuffleRedrawsAnUnwinnableArrangement()
{
    QFETCH(int, redraws);
    QFETCH(int, deals);
    QFETCH(TArrangement, arrangement);
    QFETCH(TSolveVerdict, verdict);
    TRecordingBoardEffects effects;
    TRotatingRandom random;
    TBoard board(effects, random);
    board.CreateTiles(1);
    ArrangeTiles(board, ShuffleStart);
    board.MarkCovered();
    board.LinkNeighbours();

    DealWinnable(board, redraws, AmpleSolve.MaxCpuTime);
    QCOMPARE(random.Seeds, 2 * deals);
    QVERIFY(Arrangement(board, {1, 2, 3, 4, 5, 6}) == arrangement);
    QCOMPARE(SolveFrom(TSolverPosition::FromBoard(board), AmpleSolve).Verdict, verdict);
}

QTEST_GUILESS_MAIN(TestWinnable)
#include "tst_winnable.moc"
