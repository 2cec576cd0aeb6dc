// Winnable Deals: the stored setting, new games the solver proves winnable,
// deals asked for by number, and the hint along a winning line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <unistd.h>

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "board/map_table.h"
#include "game/proven_deals.h"

#include "game/winnable_deal.h"
#include "solver/solver.h"
#include "store/reg_options.h"
#include "tests/game/game_test_support.h"

namespace {

// Deal 42 of map 1 is unwinnable; the solver proves it in milliseconds.
constexpr std::uint32_t UnwinnableDeal = 42;

// Budgets no machine runs out of on these deals, so the outcome is the solver's alone.
constexpr TWinnableBudget AmpleBudget{std::chrono::milliseconds{20000},
                                      std::chrono::milliseconds{60000},
                                      4,
                                      std::chrono::milliseconds{20000},
                                      std::chrono::milliseconds{20000},
                                      std::chrono::milliseconds{20000}};
const TSolveBudget AmpleSolve = CpuBudget(std::chrono::milliseconds{20000});

// A table's numbers were proven within a few seconds each, some of them close
// to that: counted in nodes, the search that proves them again is the same
// however slow the build (the sanitizers make it some forty times slower).
TSolveBudget TableSampleBudget()
{
    TSolveBudget budget;
    budget.MaxNodes = 200000;
    return budget;
}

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

// Runs work with standard error sent to a file; what it wrote there.
std::string CaptureStandardError(const std::function<void()>& work)
{
    QTemporaryFile file;
    if (!file.open()) {
        return "no file for standard error";
    }
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    work();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return file.readAll().toStdString();
}

// The same table for every map.
std::array<TProvenDealTable, MapCount> EveryMap(const TProvenDealTable& table)
{
    std::array<TProvenDealTable, MapCount> tables;
    tables.fill(table);
    return tables;
}

constexpr std::array<std::uint32_t, 3> SmallTable = {7, 19, 222134};

bool IsPlayablePair(const TBoard& board, const std::vector<TTileNumber>& pair)
{
    return pair.size() == 2 && board.IsFree(pair[0]) && board.IsFree(pair[1]) &&
           board.Tiles()[pair[0]].Face() == board.Tiles()[pair[1]].Face();
}

// Lets the background search finish and delivers its report, as the window's
// event loop would.
void DeliverHintSearch(TTestGame& test)
{
    test.Game.WaitForHintSearch();
    test.Effects.RunPosted();
}

TSolveVerdict VerdictWithout(const TBoard& board, const std::vector<TTileNumber>& pair)
{
    TBoard copy = board;
    for (const TTileNumber number : pair) {
        copy.Tiles()[number].Present = false;
    }
    return SolveFrom(TSolverPosition::FromBoard(copy), CpuBudget(std::chrono::seconds{60})).Verdict;
}

} // namespace

Q_DECLARE_METATYPE(TSolveVerdict)
Q_DECLARE_METATYPE(TArrangement)
Q_DECLARE_METATYPE(TProvenDealTable)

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
    void newGameDrawsFromTheProvenTable();
    void damagedTableFallsBackToTheSearch_data();
    void damagedTableFallsBackToTheSearch();
    void everyMapHasATableOfProvenDeals();
    void provenUnwinnableDealsAreNeverDealt_data();
    void provenUnwinnableDealsAreNeverDealt();
    void firstHintKeepsDeal222134Winnable();
    void hintAfterEachMoveLiesOnAWinningLine();
    void noticeWhenNoWinningLineIsLeft();
    void shuffleInALostPositionTellsTheLossOnce_data();
    void shuffleInALostPositionTellsTheLossOnce();
    void hintInALostPositionTellsTheLoss();
    void hintFollowsTheBoard_data();
    void hintFollowsTheBoard();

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
        test.Game.StartUp(store);
        QVERIFY(test.Game.WinnableDeals());
        QCOMPARE(store.Read(TSetting::Winnable), 1U);
    }
    for (const std::uint32_t value : {0U, 1U, 0U}) {
        store.Write(TSetting::Winnable, value);
        TRegOptions reader;
        TTestGame test;
        test.Game.StartUp(reader);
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
    // No table of proven deals: the search.
    test.Game.SetProvenDeals({});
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
    test.Game.Restart();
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
    test.Game.Hint();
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
    TRotatingRandom random;
    TBoard board(random);
    board.CreateTiles(1);
    ArrangeTiles(board, ShuffleStart);
    board.MarkCovered();
    board.LinkNeighbours();

    DealWinnable(board, redraws, AmpleSolve.MaxCpuTime);
    QCOMPARE(random.Seeds, 2 * deals);
    QVERIFY(Arrangement(board, {1, 2, 3, 4, 5, 6}) == arrangement);
    QCOMPARE(SolveFrom(TSolverPosition::FromBoard(board), AmpleSolve).Verdict, verdict);
}

// With a table of proven numbers, New Game draws one of them, and no search
// and no word on standard error.
void TestWinnable::newGameDrawsFromTheProvenTable()
{
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    const std::array<TProvenDealTable, MapCount> tables =
        EveryMap({SmallTable, DealTableChecksum(SmallTable)});
    test.Game.SetProvenDeals(tables);
    std::vector<std::uint32_t> drawn;
    const std::string said = CaptureStandardError([&] {
        for (int game = 0; game < 30; ++game) {
            test.Game.StartNewGame();
            drawn.push_back(test.Game.DealNumber());
        }
    });
    QCOMPARE(said, std::string());
    for (const std::uint32_t number : drawn) {
        QVERIFY(std::find(SmallTable.begin(), SmallTable.end(), number) != SmallTable.end());
    }
    // Drawn at random, not always the first.
    std::sort(drawn.begin(), drawn.end());
    QCOMPARE(std::unique(drawn.begin(), drawn.end()) - drawn.begin(), 3);
}

void TestWinnable::damagedTableFallsBackToTheSearch_data()
{
    static constexpr std::array<std::uint32_t, 2> Descending = {19, 7};
    static constexpr std::array<std::uint32_t, 2> Zero = {0, 7};
    QTest::addColumn<TProvenDealTable>("table");
    QTest::newRow("empty") << TProvenDealTable{};
    QTest::newRow("descending") << TProvenDealTable{Descending, DealTableChecksum(Descending)};
    QTest::newRow("zero") << TProvenDealTable{Zero, DealTableChecksum(Zero)};
    QTest::newRow("checksum") << TProvenDealTable{SmallTable, DealTableChecksum(SmallTable) + 1};
}

// A table that cannot be trusted is said so once on standard error, and New
// Game searches for a winnable deal as it did without tables.
void TestWinnable::damagedTableFallsBackToTheSearch()
{
    QFETCH(TProvenDealTable, table);
    TOneNumberGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.SetWinnableBudget(AmpleBudget);
    const std::array<TProvenDealTable, MapCount> tables = EveryMap(table);
    test.Game.SetProvenDeals(tables);
    const std::string said = CaptureStandardError([&] {
        test.Game.StartNewGame();
        test.Game.StartNewGame();
    });
    QCOMPARE(std::count(said.begin(), said.end(), '\n'), 1);
    QVERIFY2(said.find("proven deals for Babel cannot be used") != std::string::npos, said.c_str());
    QVERIFY(test.Game.DealNumber() > UnwinnableDeal);
    QCOMPARE(SolveFrom(TSolverPosition::FromBoard(test.Game.Board()), AmpleSolve).Verdict,
             TSolveVerdict::Winnable);
}

// The committed tables are sound, and a sample of each is proven again: its
// first number and one drawn from the rest.
void TestWinnable::everyMapHasATableOfProvenDeals()
{
    std::mt19937 engine(20261216u);
    for (int map = 1; map <= MapCount; ++map) {
        const TProvenDealTable& table = ProvenDealTables[static_cast<std::size_t>(map - 1)];
        const std::optional<const char*> fault = DealTableFault(table, MaxDealNumber);
        QVERIFY2(!fault, fault.value_or(""));
        const std::uint32_t drawn = table.Numbers[engine() % table.Numbers.size()];
        for (const std::uint32_t number : {table.Numbers.front(), drawn}) {
            const TSolveResult result =
                SolveFrom(TSolverPosition::FromNumberedDeal(map, number), TableSampleBudget());
            QVERIFY2(result.Verdict == TSolveVerdict::Winnable,
                     qPrintable(QStringLiteral("map %1 deal %2").arg(map).arg(number)));
        }
    }
}

void TestWinnable::provenUnwinnableDealsAreNeverDealt_data()
{
    QTest::addColumn<int>("map");
    QTest::addColumn<std::uint32_t>("deal");
    QTest::newRow("Babel 580770") << 1 << std::uint32_t{580770};
    QTest::newRow("Babel 61611") << 1 << std::uint32_t{61611};
    QTest::newRow("Bridge 231337") << 5 << std::uint32_t{231337};
    QTest::newRow("Bridge 388815") << 5 << std::uint32_t{388815};
}

// Deals once dealt with Winnable Deals on: the solver proves them lost, the
// table does not hold them, and the search moves past them.
void TestWinnable::provenUnwinnableDealsAreNeverDealt()
{
    QFETCH(int, map);
    QFETCH(std::uint32_t, deal);
    QCOMPARE(SolveFrom(TSolverPosition::FromNumberedDeal(map, deal), AmpleSolve).Verdict,
             TSolveVerdict::Unwinnable);
    const std::span<const std::uint32_t> table =
        ProvenDealTables[static_cast<std::size_t>(map - 1)].Numbers;
    QVERIFY(!std::binary_search(table.begin(), table.end(), deal));
    // Whatever the budget, a deal proven lost is never the one proven winnable,
    // and the first try cannot spend all of it.
    QVERIFY(FirstWinnableDeal(map, deal, std::chrono::milliseconds{300},
                              std::chrono::milliseconds{1500}) != deal);
}

// Babel 222134 is winnable; the first hint, once the background search has
// answered, leaves it winnable.
void TestWinnable::firstHintKeepsDeal222134Winnable()
{
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.SetWinnableBudget(AmpleBudget);
    test.Game.PlayDeal(222134);
    QCOMPARE(SolveFrom(TSolverPosition::FromBoard(test.Game.Board()), AmpleSolve).Verdict,
             TSolveVerdict::Winnable);
    DeliverHintSearch(test);
    QCOMPARE(test.Game.WinningLine().size(), std::size_t{TileCount / 2});
    test.Game.Hint();
    const std::vector<TTileNumber> hinted = HintedTiles(test.Game.Board());
    QVERIFY(IsPlayablePair(test.Game.Board(), hinted));
    QCOMPARE(VerdictWithout(test.Game.Board(), hinted), TSolveVerdict::Winnable);
}

// A scripted game: after every move, once the background search has answered,
// the hint lies on a winning line whenever one is left. The script plays the
// hinted pair and the first playable pair in turn.
void TestWinnable::hintAfterEachMoveLiesOnAWinningLine()
{
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.SetWinnableBudget(AmpleBudget);
    test.Game.PlayDeal(222134);
    for (int move = 0; move < 8; ++move) {
        const TBoard& board = test.Game.Board();
        const TSolveVerdict truth =
            SolveFrom(TSolverPosition::FromBoard(board), AmpleSolve).Verdict;
        DeliverHintSearch(test);
        test.Game.Hint();
        const std::vector<TTileNumber> hinted = HintedTiles(board);
        QVERIFY(IsPlayablePair(board, hinted));
        if (truth == TSolveVerdict::Winnable) {
            QCOMPARE(VerdictWithout(board, hinted), TSolveVerdict::Winnable);
        } else {
            QCOMPARE(test.Effects.Status[TStatusPanel::Notice], std::string(NoWinningLineText));
        }
        const auto first = board.FindMove();
        QVERIFY(first);
        const TTileNumber a = move % 2 == 0 ? hinted[0] : first->First;
        const TTileNumber b = move % 2 == 0 ? hinted[1] : first->Second;
        test.Game.PressTile(a);
        test.Game.PressTile(b);
        QVERIFY(!board.Tiles()[a].Present);
    }
}

// 1 lies under 2 (one face), 5 and 6 are free: a pair can be played, but the
// game cannot be won. The fourth panel says so once, until the position changes.
void TestWinnable::noticeWhenNoWinningLineIsLeft()
{
    TTestGame test;
    test.Game.SetWinnableBudget(AmpleBudget);
    BuildBoard(test, {{1, 0, 0, 0}, {2, 0, 0, 1}, {5, 4, 0, 0}, {6, 8, 0, 0}});
    test.Game.SetWinnableDeals(true);
    DeliverHintSearch(test);
    const std::string shown = "Status 3 " + std::string(NoWinningLineText);
    QCOMPARE(test.Effects.Count(shown), 1);
    test.Game.Hint();
    DeliverHintSearch(test);
    QCOMPARE(test.Effects.Count(shown), 1);
    test.Game.PressTile(5);
    test.Game.PressTile(6);
    QCOMPARE(test.Effects.Status[TStatusPanel::Notice], std::string());
    DeliverHintSearch(test);
    // No pair is left to play: the loss itself is told instead.
    QCOMPARE(test.Effects.Count(shown), 1);
    QCOMPARE(test.Effects.Count("ShowInformation " + LossText), 1);

    TTestGame winnable;
    winnable.Game.SetWinnableBudget(AmpleBudget);
    BuildBoard(winnable, {{1, 0, 0, 0}, {5, 0, 0, 1}, {2, 4, 0, 0}, {6, 8, 0, 0}});
    winnable.Game.SetWinnableDeals(true);
    DeliverHintSearch(winnable);
    QCOMPARE(winnable.Effects.CountPrefix("Status 3"), 0);
    QCOMPARE(winnable.Game.WinningLine().size(), std::size_t{2});
}

void TestWinnable::shuffleInALostPositionTellsTheLossOnce_data()
{
    QTest::addColumn<bool>("winnable");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// The last two tiles of a face lie one on the other: Shuffle tells the loss
// once, however many arrangements Winnable Deals may try.
void TestWinnable::shuffleInALostPositionTellsTheLossOnce()
{
    QFETCH(bool, winnable);
    TTestGame test;
    test.Game.SetWinnableDeals(winnable);
    test.Game.SetWinnableBudget(AmpleBudget);
    BuildBoard(test, {{1, 0, 0, 0}, {2, 0, 0, 1}});
    test.Effects.Calls.clear();
    test.Game.Shuffle();
    QCOMPARE(test.Effects.CountPrefix("ShowInformation"), 1);
    // Undo is emptied, then the loss told and the clock stopped; nothing moved.
    const std::vector<std::string> told{"EnableUndo 0", "ShowInformation " + LossText,
                                        "EnableGameTimer 0"};
    QVERIFY(std::search(test.Effects.Calls.begin(), test.Effects.Calls.end(), told.begin(),
                        told.end()) != test.Effects.Calls.end());
    QCOMPARE(test.Game.Board().Tiles()[2].Z, 1);
}

// In a lost position Hint tells the loss rather than asking for a shuffle, and charges nothing.
void TestWinnable::hintInALostPositionTellsTheLoss()
{
    TTestGame test;
    BuildBoard(test, {{1, 0, 0, 0}, {2, 0, 0, 1}});
    test.Game.Hint();
    QCOMPARE(test.Effects.CountPrefix("ShowInformation"), 1);
    QCOMPARE(test.Effects.Count("ShowInformation " + LossText), 1);
    QCOMPARE(test.Game.HintCount(), 0);
    QCOMPARE(test.Game.ElapsedSeconds(), 0);
}

void TestWinnable::hintFollowsTheBoard_data()
{
    QTest::addColumn<QString>("action");
    for (const char* action : {"Shuffle", "New Game", "Play Deal"}) {
        QTest::newRow(action) << QString::fromLatin1(action);
    }
}

// A hint, then a new arrangement of the same tiles (Shuffle) or a new deal of
// all 184 (New Game, Play Deal): the next hint lights a playable pair of the
// board as it is now, before the background search has answered.
void TestWinnable::hintFollowsTheBoard()
{
    QFETCH(QString, action);
    TTestGame test;
    test.Game.Board().CreateTiles(1);
    test.Game.SetWinnableBudget(AmpleBudget);
    test.Game.PlayDeal(5);
    test.Game.Hint();
    QVERIFY(IsPlayablePair(test.Game.Board(), HintedTiles(test.Game.Board())));
    const std::map<QString, std::function<void()>> actions = {
        {"Shuffle", [&] { test.Game.Shuffle(); }},
        {"New Game", [&] { test.Game.StartNewGame(); }},
        {"Play Deal", [&] { test.Game.PlayDeal(6); }},
    };
    for (int round = 0; round < 3; ++round) {
        actions.at(action)();
        test.Game.Hint();
        QVERIFY(IsPlayablePair(test.Game.Board(), HintedTiles(test.Game.Board())));
    }
}

QTEST_GUILESS_MAIN(TestWinnable)
#include "tst_winnable.moc"
