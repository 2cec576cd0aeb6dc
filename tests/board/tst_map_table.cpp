// Tests of the map table: each map is rebuilt here from its grid picture and
// the order of its entries, and compared entry by entry with the built-in table.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <QTest>

#include "board/map_table.h"
#include "board_test_support.h"

namespace {

using TPositions = std::vector<TMapPosition>;
using TGrid = std::array<const char*, 8>;

// A digit h at row r, column c is a stack of height h at X = 2c, Y = 2r.
const std::array<TGrid, MapCount> Grids = {{
    {".111111111111..", "...12222221....", "..1126666211...", "111126666211111", ".111266662111..",
     "..1125556211...", "...12222221....", ".111111111111.."},
    {"...2345432.....", "...2345432.....", "...2345432.....", "...2345432.....", "...2345432.....",
     "...2345432.....", "...2345432.....", "...2345432....."},
    {".122223222221..", ".122223222221..", ".122223222221..", ".122223222221..", ".122223222221..",
     ".122223222221..", ".122223222221..", ".122223222221.."},
    {".5555....5555..", ".5555.11.5555..", "......11.......", ".1111....1111..", ".1111.11.1111..",
     "......11.......", ".5555....5555..", ".5555....5555.."},
    {".....55554321..", ".....55554321..", "..1..555.......", "..1..555.......", ".....555..1....",
     ".....555..1....", "12345555.......", "12345555......."},
    {"2212121212122..", "1...........1..", "2.454333676.2..", "1.4541.1676.1..", "2.4544.4676.2..",
     "1...........1..", "1...........1..", "332233.332233.."},
    {"..22222222.....", "..23333332.....", "..23444432.....", "..23455432.....", "..23455432.....",
     "..23444432.....", "..23333332.....", "..22222222....."},
}};

TPositions GridPositions(const TGrid& grid)
{
    TPositions positions;
    for (int r = 0; r < 8; ++r) {
        const QByteArray row(grid[static_cast<std::size_t>(r)]);
        for (int c = 0; c < row.size(); ++c) {
            const int height = row[c] == '.' ? 0 : row[c] - '0';
            for (int z = 0; z < height; ++z) {
                positions.push_back({static_cast<std::uint8_t>(2 * c),
                                     static_cast<std::uint8_t>(2 * r),
                                     static_cast<std::uint8_t>(z)});
            }
        }
    }
    return positions;
}

// A sort key: the coordinate it reads, and whether it runs downwards.
struct TKey {
    std::uint8_t TMapPosition::*Coordinate;
    bool Descending;
};

TPositions Sorted(TPositions positions, std::vector<TKey> keys)
{
    std::stable_sort(positions.begin(), positions.end(),
                     [&keys](const TMapPosition& a, const TMapPosition& b) {
                         for (const TKey& key : keys) {
                             const int va = a.*key.Coordinate;
                             const int vb = b.*key.Coordinate;
                             if (va != vb) {
                                 return key.Descending ? va > vb : va < vb;
                             }
                         }
                         return false;
                     });
    return positions;
}

const TKey ZDown{&TMapPosition::Z, true};
const TKey YDown{&TMapPosition::Y, true};
const TKey YUp{&TMapPosition::Y, false};
const TKey XUp{&TMapPosition::X, false};

TPositions Without(const TPositions& positions, const TPositions& taken)
{
    TPositions rest;
    std::copy_if(positions.begin(), positions.end(), std::back_inserter(rest),
                 [&taken](const TMapPosition& p) {
                     return std::find(taken.begin(), taken.end(), p) == taken.end();
                 });
    return rest;
}

TPositions Babel(const TPositions& grid)
{
    TPositions entries =
        Sorted(Without(grid, {{0, 6, 0}, {26, 6, 0}, {28, 6, 0}}), {ZDown, YDown, XUp});
    const auto rowY8 = std::find_if(entries.begin(), entries.end(),
                                    [](const TMapPosition& p) { return p.Z == 0 && p.Y == 8; });
    entries.insert(rowY8, {0, 6, 0});
    entries.push_back({26, 6, 0});
    entries.push_back({28, 6, 0});
    return entries;
}

TPositions FlatSquare(const TPositions& grid)
{
    TPositions top;
    TPositions lower;
    for (const TMapPosition& p : grid) {
        (p.Z == 2 ? top : lower).push_back(p);
    }
    TPositions entries = Sorted(top, {YUp});
    const TPositions rest = Sorted(lower, {ZDown, YDown, XUp});
    entries.insert(entries.end(), rest.begin(), rest.end());
    return entries;
}

TPositions Tower(int left, int top)
{
    TPositions block;
    for (int x = left; x < left + 8; x += 2) {
        for (int y = top; y < top + 4; y += 2) {
            for (int z = 0; z < 5; ++z) {
                block.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(z)});
            }
        }
    }
    return Sorted(block, {ZDown, YDown, XUp});
}

TPositions Towers(const TPositions&)
{
    TPositions entries;
    for (const auto& [left, top] : {std::pair{2, 0}, {2, 12}, {18, 0}, {18, 12}}) {
        const TPositions block = Tower(left, top);
        entries.insert(entries.end(), block.begin(), block.end());
    }
    for (const auto& [x, y] :
         {std::pair{12, 4}, {14, 4}, {12, 10}, {14, 10}, {12, 2}, {14, 2}, {12, 8}, {14, 8}}) {
        entries.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0});
    }
    for (const auto& [left, y] : {std::pair{18, 8}, {18, 6}, {2, 8}, {2, 6}}) {
        for (int x = left; x <= left + 6; x += 2) {
            entries.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0});
        }
    }
    return entries;
}

TPositions Bridge(const TPositions& grid)
{
    const TPositions tail{{4, 6, 0}, {4, 4, 0}, {20, 10, 0}, {20, 8, 0}};
    TPositions entries = Sorted(Without(grid, tail), {YDown, ZDown, XUp});
    entries.insert(entries.end(), tail.begin(), tail.end());
    return entries;
}

TPositions ExpectedEntries(int map, const TPositions& grid)
{
    switch (map) {
    case 1:
        return Babel(grid);
    case 2:
        return Sorted(grid, {ZDown, XUp, YUp});
    case 3:
        return FlatSquare(grid);
    case 4:
        return Towers(grid);
    case 5:
        return Bridge(grid);
    default:
        return Sorted(grid, {YDown, ZDown, XUp});
    }
}

const TMapLayout& Layout(int map)
{
    return MapTable[static_cast<std::size_t>(map - 1)];
}

TPositions LayoutPositions(int map)
{
    return TPositions(Layout(map).begin(), Layout(map).end());
}

} // namespace

class TestMapTable : public QObject {
    Q_OBJECT

private slots:
    void tableIsOneBlockOfBytes();
    void perMap_data();
    void entriesFollowGridAndOrder();
    void entriesFollowGridAndOrder_data() { perMap_data(); }
    void invariants();
    void invariants_data() { perMap_data(); }
    void firstAndLastEntries_data();
    void firstAndLastEntries();
    void layerCounts_data();
    void layerCounts();
    void castleAloneReachesLayerSix();
    void babelOutOfOrderEntries();
};

void TestMapTable::tableIsOneBlockOfBytes()
{
    QCOMPARE(sizeof(MapTable), std::size_t{3864});
    QCOMPARE(sizeof(TMapLayout), std::size_t{552});
}

void TestMapTable::perMap_data()
{
    QTest::addColumn<int>("map");
    for (int map = 1; map <= MapCount; ++map) {
        QTest::addRow("%s", MapName(map).c_str()) << map;
    }
}

void TestMapTable::entriesFollowGridAndOrder()
{
    QFETCH(int, map);
    const TPositions grid = GridPositions(Grids[static_cast<std::size_t>(map - 1)]);
    QCOMPARE(grid.size(), std::size_t{TileCount});
    const TPositions expected = ExpectedEntries(map, grid);
    QCOMPARE(expected.size(), std::size_t{TileCount});
    for (int k = 0; k < TileCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        if (!(Layout(map)[index] == expected[index])) {
            QFAIL(qPrintable(QStringLiteral("entry %1: table %2, expected %3")
                                 .arg(k + 1)
                                 .arg(toString(Layout(map)[index]))
                                 .arg(toString(expected[index]))));
        }
    }
}

void TestMapTable::invariants()
{
    QFETCH(int, map);
    std::set<std::tuple<int, int, int>> seen;
    for (const TMapPosition& p : Layout(map)) {
        QVERIFY(p.X % 2 == 0 && p.Y % 2 == 0);
        QVERIFY(p.X <= 28 && p.Y <= 14 && p.Z <= 6);
        QVERIFY(seen.insert({p.X, p.Y, p.Z}).second);
    }
    for (const TMapPosition& p : Layout(map)) {
        if (p.Z > 0) {
            QVERIFY2(seen.count({p.X, p.Y, p.Z - 1}) == 1, "stack with a gap");
        }
    }
}

void TestMapTable::firstAndLastEntries_data()
{
    QTest::addColumn<int>("map");
    QTest::addColumn<QString>("entries");
    QTest::newRow("Babel") << 1 << "16,10,5 10,8,5 28,6,0";
    QTest::newRow("Ridge") << 2 << "12,0,4 12,2,4 18,14,0";
    QTest::newRow("Flat Square") << 3 << "12,0,2 12,2,2 24,0,0";
    QTest::newRow("Towers") << 4 << "2,2,4 4,2,4 8,6,0";
    QTest::newRow("Bridge") << 5 << "8,14,4 10,14,4 20,8,0";
    QTest::newRow("Castle") << 6 << "0,14,2 2,14,2 24,0,0";
    QTest::newRow("Pyramid") << 7 << "4,14,1 6,14,1 18,0,0";
}

void TestMapTable::firstAndLastEntries()
{
    QFETCH(int, map);
    QFETCH(QString, entries);
    const auto placed = ParseLayout(QStringLiteral("1@%1").arg(entries.replace(' ', " 1@")));
    QCOMPARE(placed.size(), std::size_t{3});
    QCOMPARE(Layout(map)[0], PositionOf(placed[0]));
    QCOMPARE(Layout(map)[1], PositionOf(placed[1]));
    QCOMPARE(Layout(map)[183], PositionOf(placed[2]));
}

void TestMapTable::layerCounts_data()
{
    QTest::addColumn<int>("map");
    QTest::addColumn<int>("stacks");
    QTest::addColumn<QList<int>>("perLayer");
    QTest::newRow("Babel") << 1 << 87 << QList<int>{87, 36, 16, 16, 16, 13};
    QTest::newRow("Ridge") << 2 << 56 << QList<int>{56, 56, 40, 24, 8};
    QTest::newRow("Flat Square") << 3 << 96 << QList<int>{96, 80, 8};
    QTest::newRow("Towers") << 4 << 56 << QList<int>{56, 32, 32, 32, 32};
    QTest::newRow("Bridge") << 5 << 48 << QList<int>{48, 40, 36, 32, 28};
    QTest::newRow("Castle") << 6 << 62 << QList<int>{62, 47, 31, 20, 12, 9, 3};
    QTest::newRow("Pyramid") << 7 << 64 << QList<int>{64, 64, 36, 16, 4};
}

void TestMapTable::layerCounts()
{
    QFETCH(int, map);
    QFETCH(int, stacks);
    QFETCH(QList<int>, perLayer);
    QList<int> counts(7, 0);
    std::set<std::pair<int, int>> cells;
    for (const TMapPosition& p : Layout(map)) {
        ++counts[p.Z];
        cells.insert({p.X, p.Y});
    }
    while (!counts.isEmpty() && counts.last() == 0) {
        counts.removeLast();
    }
    QCOMPARE(counts, perLayer);
    QCOMPARE(static_cast<int>(cells.size()), stacks);
}

void TestMapTable::castleAloneReachesLayerSix()
{
    for (int map = 1; map <= MapCount; ++map) {
        TPositions top;
        std::copy_if(Layout(map).begin(), Layout(map).end(), std::back_inserter(top),
                     [](const TMapPosition& p) { return p.Z == 6; });
        const TPositions expected =
            map == 6 ? TPositions{{18, 4, 6}, {18, 6, 6}, {18, 8, 6}} : TPositions{};
        QCOMPARE(Sorted(top, {YUp}), expected);
    }
}

void TestMapTable::babelOutOfOrderEntries()
{
    const TPositions babel = LayoutPositions(1);
    QCOMPARE(babel[127], (TMapPosition{0, 6, 0}));
    QCOMPARE(babel[126].Y, std::uint8_t{10});
    QCOMPARE(babel[126].Z, std::uint8_t{0});
    QCOMPARE(babel[128], (TMapPosition{2, 8, 0}));
    QCOMPARE(babel[182], (TMapPosition{26, 6, 0}));
}

QTEST_APPLESS_MAIN(TestMapTable)
#include "tst_map_table.moc"
