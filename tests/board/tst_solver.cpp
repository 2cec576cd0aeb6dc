// Tests of the solver: its free rule against the board's, known answers on
// small boards, agreement with an exhaustive search, every winning sequence
// replayed through the board, and the budget.
#include <random>

#include <QTest>

#include "board/numbered_deal.h"
#include "solver/solver.h"
#include "solver_test_support.h"

namespace {

// Tiles 1..4 have face 0, 5..8 face 1, and so on.
std::vector<TSolverTile> TilesOf(const QString& layout)
{
    std::vector<TSolverTile> tiles;
    for (const TTilePlacement& placed : ParseLayout(layout)) {
        if (placed.Present) {
            const auto number = static_cast<TTileNumber>(placed.Number);
            tiles.push_back(TSolverTile{
                number, static_cast<std::uint8_t>(placed.X), static_cast<std::uint8_t>(placed.Y),
                static_cast<std::uint8_t>(placed.Z), TTileClass(number).Face()});
        }
    }
    return tiles;
}

// A few faces, each with two or four tiles, stacked at random on a small grid.
QString RandomSmallLayout(std::mt19937& engine)
{
    std::uniform_int_distribution<int> faceCount(1, 4);
    std::uniform_int_distribution<int> cell(0, 5);
    std::array<int, 6> height{};
    QString layout;
    int tiles = 0;
    const int faces = faceCount(engine);
    for (int face = 0; face < faces; ++face) {
        const int size = tiles + 4 <= 14 && engine() % 2 == 0 ? 4 : 2;
        for (int k = 1; k <= size; ++k) {
            const int c = cell(engine);
            layout += QStringLiteral("%1@%2,%3,%4 ")
                          .arg(4 * face + k)
                          .arg(2 * (c % 3))
                          .arg(2 * (c / 3))
                          .arg(height[static_cast<std::size_t>(c)]++);
        }
        tiles += size;
    }
    return layout;
}

// Five to seven faces of four on six stacks in two rows of three: boards whose
// search branches on several faces in turn.
QString RandomBranchingLayout(std::mt19937& engine)
{
    std::uniform_int_distribution<int> cell(0, 5);
    std::array<int, 6> height{};
    QString layout;
    const int faces = 5 + static_cast<int>(engine() % 3);
    for (int face = 0; face < faces; ++face) {
        for (int k = 1; k <= TilesPerFace; ++k) {
            const int c = cell(engine);
            layout += QStringLiteral("%1@%2,%3,%4 ")
                          .arg(4 * face + k)
                          .arg(2 * (c % 3))
                          .arg(2 * (c / 3))
                          .arg(height[static_cast<std::size_t>(c)]++);
        }
    }
    return layout;
}

TSolveBudget Nodes(std::uint64_t count)
{
    TSolveBudget budget;
    budget.MaxNodes = count;
    return budget;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void freeRuleMatchesBoard_data();
    void freeRuleMatchesBoard();
    void knownAnswers_data();
    void knownAnswers();
    void winsWhereGreedyPlayLoses();
    void agreesWithExhaustiveSearch_data();
    void agreesWithExhaustiveSearch();
    void learningKeepsWinnableDealsWinnable_data();
    void learningKeepsWinnableDealsWinnable();
    void earlyLossRulesAgreeWithExhaustiveSearch_data();
    void earlyLossRulesAgreeWithExhaustiveSearch();
    void decidedWithoutBranching_data();
    void decidedWithoutBranching();
    void numberedDealsReplayToEmpty();
    void nodeBudgetLeavesUndecided();
    void timeBudgetLeavesUndecided();
    void faceWithMoreThanFourTilesIsRefused();
};

void TestSolver::freeRuleMatchesBoard_data()
{
    QTest::addColumn<int>("map");
    for (int map = 1; map <= MapCount; ++map) {
        QTest::addRow("%s", MapName(map).c_str()) << map;
    }
    // Any places at all, odd X and gaps in stacks included.
    QTest::newRow("scattered") << 0;
}

// On many random positions, the solver calls free exactly the tiles the board does,
// both for a position built from the board and for a subset of a full position.
void TestSolver::freeRuleMatchesBoard()
{
    QFETCH(int, map);
    TScriptedRandom random;
    TBoard board(random);
    std::mt19937 engine(static_cast<unsigned>(map) + 77);
    for (int round = 0; round < 60; ++round) {
        board.CreateTiles(map == 0 ? 1 : map);
        const TSolverPosition full = TSolverPosition::FromBoard(board);
        std::bernoulli_distribution keep(0.2 + 0.7 * (round % 8) / 7.0);
        TTileSet present;
        for (TTileClass& tile : board.Tiles()) {
            if (map == 0) {
                tile.X = static_cast<std::uint8_t>(engine() % 14);
                tile.Y = static_cast<std::uint8_t>(2 * (engine() % 3));
                tile.Z = static_cast<std::uint8_t>(engine() % 4);
            }
            tile.Present = keep(engine);
            if (tile.Present) {
                present.Insert(tile.Number() - 1);
            }
        }
        Analyse(board);
        const TSolverPosition position = TSolverPosition::FromBoard(board);
        const TTileSet free = position.FreeTiles(position.AllTiles());
        for (int index = 0; index < position.Size(); ++index) {
            const TTileNumber number = position.Tile(index).Number;
            QCOMPARE(free.Contains(index), board.IsFree(number));
            QCOMPARE(position.IsFree(index, position.AllTiles()), board.IsFree(number));
            if (map != 0) {
                QCOMPARE(full.IsFree(number - 1, present), board.IsFree(number));
            }
        }
    }
}

void TestSolver::knownAnswers_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("verdict");

    const int won = static_cast<int>(TSolveVerdict::Winnable);
    const int lost = static_cast<int>(TSolveVerdict::Unwinnable);
    QTest::newRow("empty board") << "" << won;
    QTest::newRow("one free pair") << "1@0,0,0 2@6,0,0" << won;
    QTest::newRow("pair side by side") << "1@0,0,0 2@2,0,0" << won;
    QTest::newRow("pair in one stack") << "1@4,4,0 2@4,4,1" << lost;
    QTest::newRow("single stack of a whole face") << "1@4,4,0 2@4,4,1 3@4,4,2 4@4,4,3" << lost;
    QTest::newRow("single stack of two faces, nested") << "1@4,4,0 5@4,4,1 6@4,4,2 2@4,4,3" << lost;
    QTest::newRow("single stack of two faces, in turn")
        << "1@4,4,0 2@4,4,1 5@4,4,2 6@4,4,3" << lost;
    QTest::newRow("two stacks crossing") << "1@0,0,0 5@0,0,1 6@4,0,0 2@4,0,1" << lost;
    QTest::newRow("three stacks in a ring")
        << "1@0,0,0 5@0,0,1 6@4,0,0 9@4,0,1 10@8,0,0 2@8,0,1" << lost;
    QTest::newRow("two stacks, same order") << "1@0,0,0 5@0,0,1 2@4,0,0 6@4,0,1" << won;
    QTest::newRow("face split over two stacks") << "1@0,0,0 2@0,0,1 3@4,0,0 4@4,0,1" << won;
    QTest::newRow("middle of a row between its partners")
        << "5@0,0,0 1@2,0,0 6@4,0,0 2@8,0,0" << won;
    QTest::newRow("row of two faces interleaved") << "5@0,0,0 1@2,0,0 6@4,0,0 2@6,0,0" << lost;
    QTest::newRow("odd face") << "1@0,0,0 2@6,0,0 3@10,0,0" << lost;
}

// Known answers; every winning sequence empties the board through its own rules.
void TestSolver::knownAnswers()
{
    QFETCH(QString, layout);
    QFETCH(int, verdict);
    const TSolveResult result = SolveFrom(TSolverPosition(TilesOf(layout)), TSolveBudget{});
    QCOMPARE(static_cast<int>(result.Verdict), verdict);
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, layout);
    if (result.Verdict == TSolveVerdict::Winnable) {
        QCOMPARE(ReplayOnBoard(board, result.Sequence), QString());
    } else {
        QVERIFY(result.Sequence.empty());
    }
}

// Taking the first playable pair each time strands 3 under 4; pairing 1 with 4 wins.
void TestSolver::winsWhereGreedyPlayLoses()
{
    const QString layout = "3@0,0,0 4@0,0,1 1@4,0,0 2@8,0,0";
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, layout);
    Analyse(board);
    while (const std::optional<TTilePair> pair = board.FindMove()) {
        board.Tiles()[pair->First].Present = false;
        board.Tiles()[pair->Second].Present = false;
        Analyse(board);
    }
    QVERIFY(board.IsLostPosition());

    const TSolveResult result = SolveFrom(TSolverPosition(TilesOf(layout)), TSolveBudget{});
    QCOMPARE(result.Verdict, TSolveVerdict::Winnable);
    QVERIFY(!(result.Sequence.front() == (TTilePair{1, 2})));
    BuildBoard(board, layout);
    QCOMPARE(ReplayOnBoard(board, result.Sequence), QString());
}

// On hundreds of small random boards the solver's verdict is the truth.
void TestSolver::agreesWithExhaustiveSearch_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("branching");
    // Both answers must be well represented, or the comparison proves little.
    QTest::addColumn<int>("eachAnswerMoreThan");
    QTest::newRow("small boards") << 2024U << 600 << false << 100;
    // Its conflicts, the nogoods it learns from them and the branches it
    // skips all come into play here.
    QTest::newRow("boards that branch on several faces") << 77U << 1000 << true << 20;
}

void TestSolver::agreesWithExhaustiveSearch()
{
    QFETCH(unsigned, seed);
    QFETCH(int, rounds);
    QFETCH(bool, branching);
    QFETCH(int, eachAnswerMoreThan);
    std::mt19937 engine(seed);
    int winnable = 0;
    int unwinnable = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString layout =
            branching ? RandomBranchingLayout(engine) : RandomSmallLayout(engine);
        const std::vector<TSolverTile> tiles = TilesOf(layout);
        const bool truth = TExhaustiveSearch(tiles).IsWinnable();
        const TSolveResult result = SolveFrom(TSolverPosition(tiles), TSolveBudget{});
        const TSolveVerdict expected = truth ? TSolveVerdict::Winnable : TSolveVerdict::Unwinnable;
        if (result.Verdict != expected) {
            QFAIL(qPrintable(QStringLiteral("wrong verdict on %1").arg(layout)));
        }
        if (truth) {
            TScriptedRandom random;
            TBoard board(random);
            BuildBoard(board, layout);
            QCOMPARE(ReplayOnBoard(board, result.Sequence), QString());
        }
        (truth ? winnable : unwinnable) += 1;
    }
    QVERIFY(winnable > eachAnswerMoreThan);
    QVERIFY(unwinnable > eachAnswerMoreThan);
}

void TestSolver::learningKeepsWinnableDealsWinnable_data()
{
    QTest::addColumn<int>("map");
    QTest::addColumn<std::uint32_t>("deal");
    // Winnable deals that a learned loss once named wrongly: a forced pairing
    // explained by itself (Babel 74, 95), a shrunk loss that played on with a
    // pairing it had already dropped (Babel 3, 70, Bridge 52), and one that
    // passed over a face it could leave out without unbinding it (Bridge 896,
    // Castle 534, Pyramid 159).
    QTest::newRow("Babel 3") << 1 << std::uint32_t{3};
    QTest::newRow("Babel 70") << 1 << std::uint32_t{70};
    QTest::newRow("Babel 74") << 1 << std::uint32_t{74};
    QTest::newRow("Babel 95") << 1 << std::uint32_t{95};
    QTest::newRow("Bridge 52") << 5 << std::uint32_t{52};
    QTest::newRow("Bridge 896") << 5 << std::uint32_t{896};
    QTest::newRow("Castle 534") << 6 << std::uint32_t{534};
    QTest::newRow("Pyramid 159") << 7 << std::uint32_t{159};
}

void TestSolver::learningKeepsWinnableDealsWinnable()
{
    QFETCH(int, map);
    QFETCH(std::uint32_t, deal);
    const TSolveResult result =
        SolveFrom(TSolverPosition::FromNumberedDeal(map, deal), Nodes(5000));
    QCOMPARE(VerdictName(result.Verdict), VerdictName(TSolveVerdict::Winnable));
    TNumberedDeal numbered(map, deal);
    QCOMPARE(ReplayOnBoard(numbered.Board(), result.Sequence), QString());
}

void TestSolver::earlyLossRulesAgreeWithExhaustiveSearch_data()
{
    QTest::addColumn<QString>("layout");

    // Taking 1 and 2 first leaves 3 over 5 and 6 over 4: each face must go before the other.
    QTest::newRow("free pair would cross the last two with another face")
        << "1@0,0,0 2@20,0,0 3@6,0,1 5@6,0,0 6@12,0,1 4@12,0,0";
    // The same through a third face: 3 over 5, 6 over 9, 10 over 4.
    QTest::newRow("free pair would close a ring of three faces")
        << "1@0,0,0 2@20,0,0 3@6,0,1 5@6,0,0 6@12,0,1 9@12,0,0 4@30,0,0 10@30,0,1";
    QTest::newRow("three of a face in one stack") << "1@0,0,0 2@0,0,1 3@0,0,2 4@8,0,0";
    QTest::newRow("two faces crossed in stacks beside free pairs")
        << "1@0,0,0 2@20,0,0 5@6,0,0 9@6,0,1 10@12,0,0 6@12,0,1";
}

// Positions where a rule that calls a line lost early applies: the verdict is
// the exhaustive search's, and a win replays to an empty board.
void TestSolver::earlyLossRulesAgreeWithExhaustiveSearch()
{
    QFETCH(QString, layout);
    const std::vector<TSolverTile> tiles = TilesOf(layout);
    const bool truth = TExhaustiveSearch(tiles).IsWinnable();
    const TSolveResult result = SolveFrom(TSolverPosition(tiles), TSolveBudget{});
    QCOMPARE(result.Verdict, truth ? TSolveVerdict::Winnable : TSolveVerdict::Unwinnable);
    if (truth) {
        TScriptedRandom random;
        TBoard board(random);
        BuildBoard(board, layout);
        QCOMPARE(ReplayOnBoard(board, result.Sequence), QString());
    }
}

void TestSolver::decidedWithoutBranching_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("nodes");

    // Removals that need no choice: a face whose remaining tiles are all free.
    QTest::newRow("every tile of a face free") << "1@0,0,0 2@4,0,0 3@8,0,0 4@12,0,0" << 0;
    QTest::newRow("last two of a face free, then a whole face")
        << "5@0,0,1 1@0,0,0 6@4,0,1 2@4,0,0 3@8,0,0 4@12,0,0" << 0;
    // After the free pair 13 and 14 goes, each of these is lost at once.
    QTest::newRow("crossed pairs: 5 over 1, 2 over 6")
        << "1@0,0,0 5@0,0,1 6@4,0,0 2@4,0,1 13@20,0,0 14@24,0,0" << 0;
    QTest::newRow("row around 5 whose partner 6 lies on 1")
        << "1@0,0,0 5@2,0,0 2@4,0,0 6@0,0,1 13@20,0,0 14@24,0,0" << 0;
    // 1 waits for 5 or 9 beside it; their partners lie under 2, 1's partner.
    QTest::newRow("both sides of a row wait for the partner")
        << "5@0,0,0 1@2,0,0 9@4,0,0 10@10,0,0 6@10,0,1 2@10,0,2 13@20,0,0 14@24,0,0" << 0;
    // 1 with 2 strands 3 under 4: the only choice, made once and right.
    QTest::newRow("greedy trap") << "3@0,0,0 4@0,0,1 1@4,0,0 2@8,0,0" << 1;
}

// Removals that need no choice, and the rules that prove a line lost, decide
// these without trying pairs one by one; the verdict is the exhaustive
// search's, and a win replays to an empty board.
void TestSolver::decidedWithoutBranching()
{
    QFETCH(QString, layout);
    QFETCH(int, nodes);
    const std::vector<TSolverTile> tiles = TilesOf(layout);
    const bool truth = TExhaustiveSearch(tiles).IsWinnable();
    const TSolveResult result = SolveFrom(TSolverPosition(tiles), TSolveBudget{});
    QCOMPARE(result.Verdict, truth ? TSolveVerdict::Winnable : TSolveVerdict::Unwinnable);
    QCOMPARE(result.Nodes, static_cast<std::uint64_t>(nodes));
    if (!truth) {
        QVERIFY(result.Sequence.empty());
        return;
    }
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, layout);
    QCOMPARE(ReplayOnBoard(board, result.Sequence), QString());
}

namespace {

TBoard DealtBoard(TDealRandom& random, int map)
{
    TBoard board(random);
    board.CreateTiles(map);
    board.DealTiles();
    return board;
}

// From part way along the winning line, as a hint would see it: the solver
// works from the present tiles only, never calls the position lost, and its
// new line empties the board too.
void CheckMidGame(TBoard& board, const std::vector<TTilePair>& line)
{
    constexpr std::size_t taken = 30;
    for (std::size_t step = 0; step < taken; ++step) {
        board.Tiles()[line[step].First].Present = false;
        board.Tiles()[line[step].Second].Present = false;
    }
    Analyse(board);
    const TSolveResult again = SolveFrom(TSolverPosition::FromBoard(board), Nodes(2000));
    QCOMPARE(again.Verdict, TSolveVerdict::Winnable);
    QCOMPARE(again.Sequence.size(), static_cast<std::size_t>(TileCount / 2) - taken);
    QCOMPARE(ReplayOnBoard(board, again.Sequence), QString());
}

} // namespace

// On every map, the first numbered deals the solver proves winnable within a
// node budget replay to an empty board through the board's own rules.
void TestSolver::numberedDealsReplayToEmpty()
{
    for (int map = 1; map <= MapCount; ++map) {
        int found = 0;
        for (std::uint32_t deal = 1; deal <= 40 && found < 2; ++deal) {
            TDealRandom random(deal);
            TBoard board = DealtBoard(random, map);
            const TSolveResult result = SolveFrom(TSolverPosition::FromBoard(board), Nodes(600));
            if (result.Verdict != TSolveVerdict::Winnable) {
                QVERIFY(result.Sequence.empty());
                continue;
            }
            QCOMPARE(result.Sequence.size(), static_cast<std::size_t>(TileCount / 2));
            const QString fault = ReplayOnBoard(board, result.Sequence);
            if (!fault.isEmpty()) {
                QFAIL(
                    qPrintable(QStringLiteral("map %1 deal %2: %3").arg(map).arg(deal).arg(fault)));
            }
            if (found++ == 0) {
                TDealRandom again(deal);
                TBoard fresh = DealtBoard(again, map);
                CheckMidGame(fresh, result.Sequence);
            }
        }
        QCOMPARE(found, 2);
    }
}

void TestSolver::nodeBudgetLeavesUndecided()
{
    TDealRandom random(1);
    TBoard board(random);
    board.CreateTiles(1);
    board.DealTiles();
    const TSolverPosition position = TSolverPosition::FromBoard(board);
    const TSolveResult result = SolveFrom(position, Nodes(1));
    QCOMPARE(result.Verdict, TSolveVerdict::Undecided);
    QVERIFY(result.Sequence.empty());
    QCOMPARE(result.Nodes, std::uint64_t{1});
    const TSolveResult more = SolveFrom(position, Nodes(50));
    QVERIFY(more.Nodes > 1);
    QVERIFY(more.Nodes <= 50);
}

// A search too big for a millisecond stops when the time is up: on the first
// Bridge deal that a node budget leaves undecided.
void TestSolver::timeBudgetLeavesUndecided()
{
    constexpr std::uint64_t NodeLimit = 300;
    for (std::uint32_t deal = 1; deal <= 40; ++deal) {
        TDealRandom random(deal);
        const TBoard board = DealtBoard(random, 5);
        const TSolverPosition position = TSolverPosition::FromBoard(board);
        if (SolveFrom(position, Nodes(NodeLimit)).Verdict != TSolveVerdict::Undecided) {
            continue;
        }
        TSolveBudget budget;
        budget.MaxCpuTime = std::chrono::milliseconds(1);
        const TSolveResult result = SolveFrom(position, budget);
        QCOMPARE(result.Verdict, TSolveVerdict::Undecided);
        QVERIFY(result.Nodes < NodeLimit);
        return;
    }
    QFAIL("no deal needs more than the node budget");
}

void TestSolver::faceWithMoreThanFourTilesIsRefused()
{
    std::vector<TSolverTile> tiles;
    for (int k = 0; k < 6; ++k) {
        tiles.push_back(TSolverTile{static_cast<TTileNumber>(k + 1),
                                    static_cast<std::uint8_t>(4 * k), 0, 0, 0});
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SolveFrom(TSolverPosition(tiles), {}));
}

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
