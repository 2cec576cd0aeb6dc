// Which tile a press on the board image hits.
#include <QTest>

#include "game_test_support.h"

class TestHitTest : public QObject {
    Q_OBJECT

private slots:
    void hitArea_data();
    void hitArea();
    void choice_data();
    void choice();
};

void TestHitTest::hitArea_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("hits");

    const int bases[][3] = {{4, 4, 0}, {10, 6, 3}};
    for (const auto& base : bases) {
        const QByteArray at = QByteArray::number(base[2]);
        const auto row = [&](const char* name) {
            return &QTest::newRow((QByteArray(name) + " z" + at).constData());
        };
        *row("left+6 top+2") << base[0] << base[1] << base[2] << 6 << 2 << true;
        *row("left+37 top+49") << base[0] << base[1] << base[2] << 37 << 49 << true;
        *row("left+5") << base[0] << base[1] << base[2] << 5 << 20 << false;
        *row("top+1") << base[0] << base[1] << base[2] << 20 << 1 << false;
        *row("left+38") << base[0] << base[1] << base[2] << 38 << 20 << false;
        *row("top+50") << base[0] << base[1] << base[2] << 20 << 50 << false;
        *row("lowest picture row") << base[0] << base[1] << base[2] << 20 << 55 << false;
        *row("rightmost picture column") << base[0] << base[1] << base[2] << 39 << 20 << false;
    }
    // Six layers up, the top row of the map lies above the image: y is negative.
    QTest::newRow("above the image") << 0 << 0 << 6 << 6 << 2 << true;
    QTest::newRow("above the image, top+1") << 0 << 0 << 6 << 6 << 1 << false;
}

void TestHitTest::hitArea()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, hits);

    TTestGame test;
    BuildBoard(test, {{7, x, y, z}});
    const int left = 40 * (x / 2) + 5 * z + 20;
    const int top = 56 * (y / 2) - 5 * z + 20;
    QCOMPARE(test.Game.HitTest(left + dx, top + dy), TTileNumber(hits ? 7 : 0));
}

void TestHitTest::choice_data()
{
    QTest::addColumn<TPlaces>("places");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("expected");

    // Stack at X 0 three high beside a single tile at X 2: the top's hit area
    // (x 36..67, y 12..59) overlaps the single tile's (x 66..97, y 22..69).
    QTest::newRow("overlap right, higher tile numbered higher")
        << TPlaces{{1, 2, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 1}, {4, 0, 0, 2}} << 66 << 30 << 4;
    QTest::newRow("overlap right, higher tile numbered lower")
        << TPlaces{{4, 2, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 1}, {3, 0, 0, 2}} << 67 << 59 << 3;
    QTest::newRow("beside the overlap")
        << TPlaces{{1, 2, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 1}, {4, 0, 0, 2}} << 80 << 30 << 1;
    // Stack at Y 2 three high below a single tile at Y 0: the top's hit area
    // (x 36..67, y 68..115) overlaps the single tile's (x 26..57, y 22..69).
    QTest::newRow("overlap row above")
        << TPlaces{{8, 0, 0, 0}, {10, 0, 2, 0}, {11, 0, 2, 1}, {12, 0, 2, 2}} << 40 << 69 << 12;
    QTest::newRow("equal layers, lowest number")
        << TPlaces{{9, 8, 0, 0}, {6, 8, 0, 0}} << 200 << 50 << 6;
    // Tile 2 on tile 1 covers it; x 27 lies outside tile 2's area.
    QTest::newRow("covered") << TPlaces{{1, 0, 0, 0}, {2, 0, 0, 1}} << 27 << 66 << 0;
    QTest::newRow("on the cover") << TPlaces{{1, 0, 0, 0}, {2, 0, 0, 1}} << 40 << 40 << 2;
    QTest::newRow("blocked both sides")
        << TPlaces{{1, 0, 0, 0}, {2, 2, 0, 0}, {3, 4, 0, 0}} << 80 << 50 << 0;
    QTest::newRow("row end left") << TPlaces{{1, 0, 0, 0}, {2, 2, 0, 0}, {3, 4, 0, 0}} << 40 << 50
                                  << 1;
    QTest::newRow("row end right")
        << TPlaces{{1, 0, 0, 0}, {2, 2, 0, 0}, {3, 4, 0, 0}} << 120 << 50 << 3;
    QTest::newRow("neighbour a layer lower does not block")
        << TPlaces{{1, 0, 0, 0}, {2, 2, 0, 1}, {3, 4, 0, 0}, {4, 2, 0, 0}} << 85 << 45 << 2;
    QTest::newRow("empty board") << TPlaces{} << 40 << 50 << 0;
    QTest::newRow("far outside") << TPlaces{{1, 0, 0, 0}} << -100000 << 100000 << 0;
}

void TestHitTest::choice()
{
    QFETCH(TPlaces, places);
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, expected);

    TTestGame test;
    BuildBoard(test, places);
    QCOMPARE(int(test.Game.HitTest(px, py)), expected);
}

QTEST_GUILESS_MAIN(TestHitTest)
#include "tst_hit_test.moc"
