// Tests of velumi-solve as a user runs it: the usage on bad arguments, and on
// every map the printed board, the verdict and a sequence that a checker of
// its own, reading only the printed text, replays to an empty board.
#include <map>
#include <tuple>

#include <QProcess>
#include <QTest>

#include "board/board.h"
#include "board/numbered_deal.h"
#include "solver/solver.h"

namespace {

struct TRun {
    int ExitCode = -1;
    QStringList Lines;
    QString Errors;
};

TRun RunSolver(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(VELUMI_SOLVE_PATH), arguments);
    TRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return run;
    }
    run.ExitCode = process.exitCode();
    run.Lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    if (!run.Lines.isEmpty() && run.Lines.back().isEmpty()) {
        run.Lines.removeLast();
    }
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

struct TPrintedTile {
    int X = 0;
    int Y = 0;
    int Z = 0;
    int Face = 0;
    bool Present = true;
};

// Reads whole numbers separated by single spaces; empty on anything else.
QList<int> Numbers(const QString& line, int count)
{
    QList<int> numbers;
    for (const QString& part : line.split(u' ')) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok) {
            return {};
        }
        numbers.append(value);
    }
    return numbers.size() == count ? numbers : QList<int>{};
}

// The free rule as a player reads it off the printed board: nothing above in
// the stack, and no tile right beside it on the left or none on the right.
bool IsFreeOnPrintedBoard(const std::map<int, TPrintedTile>& tiles, int number)
{
    const TPrintedTile& tile = tiles.at(number);
    bool left = false;
    bool right = false;
    for (const auto& [other, place] : tiles) {
        if (other == number || !place.Present) {
            continue;
        }
        if (place.X == tile.X && place.Y == tile.Y && place.Z > tile.Z) {
            return false;
        }
        if (place.Y == tile.Y && place.Z == tile.Z) {
            left = left || place.X == tile.X - 2;
            right = right || place.X == tile.X + 2;
        }
    }
    return tile.Present && !(left && right);
}

// Plays the printed pairs on the printed board; an empty string when all were
// playable and the board ended empty.
QString ReplayPrinted(std::map<int, TPrintedTile> tiles, const QStringList& pairs)
{
    for (const QString& line : pairs) {
        const QList<int> pair = Numbers(line, 2);
        if (pair.isEmpty() || !tiles.contains(pair[0]) || !tiles.contains(pair[1]) ||
            pair[0] == pair[1]) {
            return QStringLiteral("not a pair: %1").arg(line);
        }
        if (!IsFreeOnPrintedBoard(tiles, pair[0]) || !IsFreeOnPrintedBoard(tiles, pair[1]) ||
            tiles[pair[0]].Face != tiles[pair[1]].Face) {
            return QStringLiteral("not playable: %1").arg(line);
        }
        tiles[pair[0]].Present = false;
        tiles[pair[1]].Present = false;
    }
    for (const auto& [number, tile] : tiles) {
        if (tile.Present) {
            return QStringLiteral("tile %1 left").arg(number);
        }
    }
    return {};
}

} // namespace

class TestVelumiSolve : public QObject {
    Q_OBJECT

private slots:
    void badArgumentsPrintUsage_data();
    void badArgumentsPrintUsage();
    void versionAndHelp();
    void printsDealVerdictAndLine_data();
    void printsDealVerdictAndLine();
    void printsUndecidedWhenOutOfTime();
    void replayCatchesAnIllegalLine();
};

void TestVelumiSolve::badArgumentsPrintUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing") << QStringList{} << "--map is missing";
    QTest::newRow("no deal") << QStringList{"--map", "1"} << "--deal is missing";
    QTest::newRow("no map") << QStringList{"--deal", "1"} << "--map is missing";
    QTest::newRow("map 0") << QStringList{"--map", "0", "--deal", "1"}
                           << "--map takes a whole number 1..7, not \"0\"";
    QTest::newRow("map 8") << QStringList{"--map", "8", "--deal", "1"}
                           << "--map takes a whole number 1..7, not \"8\"";
    QTest::newRow("map not a number") << QStringList{"--map", "one", "--deal", "1"}
                                      << "--map takes a whole number 1..7, not \"one\"";
    QTest::newRow("negative deal") << QStringList{"--map", "1", "--deal", "-1"}
                                   << "--deal takes a whole number 0..4294967295, not \"-1\"";
    QTest::newRow("deal with a tail") << QStringList{"--map", "1", "--deal", "12x"}
                                      << "--deal takes a whole number 0..4294967295, not \"12x\"";
    QTest::newRow("deal too large")
        << QStringList{"--map", "1", "--deal", "4294967296"}
        << "--deal takes a whole number 0..4294967295, not \"4294967296\"";
    QTest::newRow("value missing") << QStringList{"--map", "1", "--deal"} << "--deal needs a value";
    QTest::newRow("unknown option")
        << QStringList{"--map", "1", "--deal", "1", "--fast", "1"} << "unknown option \"--fast\"";
    QTest::newRow("budget 0") << QStringList{"--map", "1", "--deal", "1", "--budget-ms", "0"}
                              << "--budget-ms takes a whole number 1..86400000, not \"0\"";
    QTest::newRow("map twice") << QStringList{"--map", "1", "--map", "2", "--deal", "1"}
                               << "--map is given twice";
}

// A bad argument: the reason on its own line, then the usage, on standard
// error; nothing on standard output.
void TestVelumiSolve::badArgumentsPrintUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const TRun run = RunSolver(arguments);
    QCOMPARE(run.ExitCode, 2);
    const QStringList lines = run.Errors.split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("velumi-solve: ") + reason);
    QVERIFY(lines.value(1).startsWith(QStringLiteral("Usage: velumi-solve --map M --deal N")));
    QVERIFY(run.Lines.isEmpty());
}

// --version and --help answer on standard output and succeed.
void TestVelumiSolve::versionAndHelp()
{
    const TRun version = RunSolver({"--version"});
    QCOMPARE(version.ExitCode, 0);
    QCOMPARE(version.Lines, QStringList{QStringLiteral("velumi-solve " VELUMI_VERSION)});
    QVERIFY(version.Errors.isEmpty());
    const TRun help = RunSolver({"--help"});
    QCOMPARE(help.ExitCode, 0);
    QVERIFY(help.Lines.value(0).startsWith(QStringLiteral("Usage: velumi-solve")));
}

void TestVelumiSolve::printsDealVerdictAndLine_data()
{
    QTest::addColumn<int>("map");
    for (int map = 1; map <= MapCount; ++map) {
        QTest::addRow("map %d", map) << map;
    }
}

namespace {

// The first numbered deal of the map that the solver proves winnable within
// a node budget. The search is deterministic, so the program, given time
// enough, finds the same line.
std::uint32_t WinnableDeal(int map)
{
    TSolveBudget budget;
    budget.MaxNodes = 300;
    for (std::uint32_t deal = 1; deal <= 60; ++deal) {
        if (SolveFrom(TSolverPosition::FromNumberedDeal(map, deal), budget).Verdict ==
            TSolveVerdict::Winnable) {
            return deal;
        }
    }
    return 0;
}

// Checks the 184 tile lines against the deal the game deals; returns the tiles read.
std::map<int, TPrintedTile> ReadBoard(const QStringList& lines, int map, std::uint32_t deal)
{
    const TNumberedDeal dealt(map, deal);
    const TBoard& board = dealt.Board();
    std::map<int, TPrintedTile> tiles;
    for (int number = 1; number <= TileCount && number <= lines.size(); ++number) {
        const QList<int> fields = Numbers(lines[number - 1], 5);
        const TTileClass& tile = board.Tiles()[number];
        if (fields.size() == 5 && fields[0] == number && fields[1] == tile.X &&
            fields[2] == tile.Y && fields[3] == tile.Z && fields[4] == tile.Face()) {
            tiles[number] = TPrintedTile{fields[1], fields[2], fields[3], fields[4]};
        }
    }
    return tiles;
}

} // namespace

// The board printed is the numbered deal the game deals, and the line printed
// for a winnable deal replays from the text alone.
void TestVelumiSolve::printsDealVerdictAndLine()
{
    QFETCH(int, map);
    const std::uint32_t deal = WinnableDeal(map);
    QVERIFY(deal != 0);
    const TRun run = RunSolver(
        {"--map", QString::number(map), "--deal", QString::number(deal), "--budget-ms", "600000"});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Lines.size(), TileCount + 1 + TileCount / 2);
    const std::map<int, TPrintedTile> tiles = ReadBoard(run.Lines, map, deal);
    QCOMPARE(static_cast<int>(tiles.size()), TileCount);
    QCOMPARE(run.Lines[TileCount], QStringLiteral("winnable"));
    QCOMPARE(ReplayPrinted(tiles, run.Lines.mid(TileCount + 1)), QString());
}

// Out of time the verdict is undecided, with no pairs after it.
void TestVelumiSolve::printsUndecidedWhenOutOfTime()
{
    const TRun run = RunSolver({"--map", "1", "--deal", "1", "--budget-ms", "1"});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Lines.size(), TileCount + 1);
    QCOMPARE(static_cast<int>(ReadBoard(run.Lines, 1, 1).size()), TileCount);
    QCOMPARE(run.Lines[TileCount], QStringLiteral("undecided"));
}

// The checker above is only worth something if it rejects a wrong line.
void TestVelumiSolve::replayCatchesAnIllegalLine()
{
    std::map<int, TPrintedTile> tiles;
    tiles[1] = TPrintedTile{0, 0, 0, 0};
    tiles[2] = TPrintedTile{0, 0, 1, 0};
    tiles[3] = TPrintedTile{4, 0, 0, 1};
    tiles[4] = TPrintedTile{8, 0, 0, 1};
    QVERIFY(!ReplayPrinted(tiles, {"1 2", "3 4"}).isEmpty()); // 1 lies under 2
    QVERIFY(!ReplayPrinted(tiles, {"2 3"}).isEmpty());        // faces differ
    QVERIFY(!ReplayPrinted(tiles, {"3 4"}).isEmpty());        // 1 and 2 are left
    tiles.erase(1);
    tiles.erase(2);
    QCOMPARE(ReplayPrinted(tiles, {"3 4"}), QString());
}

QTEST_APPLESS_MAIN(TestVelumiSolve)
#include "tst_velumi_solve.moc"
