// Board drawing against pictures whose every pixel tells where it came from.
#include <QTest>

#include "board/placement.h"
#include "board/tile_array.h"
#include "presentation/board_drawing.h"
#include "presentation/image_store.h"
#include "tests/support/coded_images.h"

namespace {

TTileArray EmptyTiles()
{
    TTileArray tiles;
    for (int k = 1; k <= TileCount; ++k) {
        tiles[k] = TTileClass(TTileNumber(k));
        tiles[k].Present = false;
    }
    return tiles;
}

void Place(TTileArray& tiles, int number, int x, int y, int z)
{
    TTileClass& tile = tiles[number];
    tile.X = std::uint8_t(x), tile.Y = std::uint8_t(y), tile.Z = std::uint8_t(z);
    tile.Present = true;
}

// Is the 40 x 56 block at (left, top) of target (cut at its edges) the cell?
bool ShowsCell(const QImage& target, int left, int top, const QImage& atlas, QPoint cell)
{
    for (int j = 0; j < TileHeight; ++j) {
        for (int i = 0; i < TileWidth; ++i) {
            if (!target.rect().contains(left + i, top + j)) {
                continue;
            }
            if (target.pixel(left + i, top + j) != atlas.pixel(cell.x() + i, cell.y() + j)) {
                return false;
            }
        }
    }
    return true;
}

QPoint CellOf(int face, bool highlighted)
{
    return {face % 23 * TileWidth, (face / 23 + (highlighted ? 2 : 0)) * TileHeight};
}

bool ShowsPatternAt(const QImage& target, const QImage& strip, int pattern, int x, int y)
{
    return target.pixel(x, y) == strip.pixel(pattern * 32 + x % 32, y % 32);
}

} // namespace

class TestBoardDrawing : public QObject {
    Q_OBJECT

private slots:
    void tileLandsOnItsPlacement_data();
    void tileLandsOnItsPlacement();
    void highlightedLookForSelectedOrHinted_data();
    void highlightedLookForSelectedOrHinted();
    void emptyBoardShowsPatternAlone_data();
    void emptyBoardShowsPatternAlone();
    void upperLayerCoversAllButFivePixelStrips();
    void layerOrderBeatsTileNumber();
    void lowerNumberDrawnLastWithinALayer();
    void unknownStyleDrawsPatternOnly_data();
    void unknownStyleDrawsPatternOnly();
    void tileAboveTheEdgeIsCut();
    void painterPathMatchesRowCopies();
    void scaleTwoUsesDensePicturesAtTwicePlacement();
    void normalPicturesOnADenseImageAreDoubled();
    void picturesTooSmallAreCutAtTheirEdges();
};

void TestBoardDrawing::tileLandsOnItsPlacement_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("origin, face 0") << 1 << 0 << 0 << 0 << 0 << QPoint(20, 20);
    QTest::newRow("far corner, face 45") << 184 << 28 << 14 << 0 << 0 << QPoint(580, 412);
    QTest::newRow("layer 3, face 23") << 93 << 10 << 4 << 3 << 0 << QPoint(235, 117);
    QTest::newRow("face 22, style 1") << 89 << 10 << 4 << 3 << 1 << QPoint(235, 117);
}

void TestBoardDrawing::tileLandsOnItsPlacement()
{
    QFETCH(int, number);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(int, style);
    QFETCH(QPoint, topLeft);
    const TImageForm images = CodedStore();
    TTileArray tiles = EmptyTiles();
    Place(tiles, number, x, y, z);
    QImage target = NewBoardImage();
    DrawBoard(target, tiles, style, 2, images);

    const QImage& atlas = style == 0 ? images.TileAtlas1() : images.TileAtlas2();
    const int face = (number - 1) / 4;
    QVERIFY(ShowsCell(target, topLeft.x(), topLeft.y(), atlas, CellOf(face, false)));
    // Just outside the picture the pattern shows.
    QVERIFY(ShowsPatternAt(target, images.BackgroundImage(), 2, topLeft.x() - 1, topLeft.y()));
    QVERIFY(ShowsPatternAt(target, images.BackgroundImage(), 2, topLeft.x() + 40, topLeft.y()));
    QVERIFY(ShowsPatternAt(target, images.BackgroundImage(), 2, topLeft.x(), topLeft.y() - 1));
    QVERIFY(ShowsPatternAt(target, images.BackgroundImage(), 2, topLeft.x(), topLeft.y() + 56));
}

void TestBoardDrawing::highlightedLookForSelectedOrHinted_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hinted");
    QTest::newRow("plain") << false << false;
    QTest::newRow("selected") << true << false;
    QTest::newRow("hinted") << false << true;
    QTest::newRow("both") << true << true;
}

void TestBoardDrawing::highlightedLookForSelectedOrHinted()
{
    QFETCH(bool, selected);
    QFETCH(bool, hinted);
    const TImageForm images = CodedStore();
    for (int number : {1, 184}) {
        TTileArray tiles = EmptyTiles();
        Place(tiles, number, 4, 2, 0);
        tiles[number].Selected = selected;
        tiles[number].Hinted = hinted;
        QImage target = NewBoardImage();
        DrawBoard(target, tiles, 0, 0, images);
        const QPoint cell = CellOf((number - 1) / 4, selected || hinted);
        QVERIFY(ShowsCell(target, 100, 76, images.TileAtlas1(), cell));
    }
}

void TestBoardDrawing::emptyBoardShowsPatternAlone_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shown");
    for (int b = 0; b < 6; ++b) {
        QTest::addRow("pattern %d", b) << b << b;
    }
    QTest::newRow("9 paints pattern 0") << 9 << 0;
    QTest::newRow("-1 paints pattern 0") << -1 << 0;
    QTest::newRow("255 paints pattern 0") << 255 << 0;
}

void TestBoardDrawing::emptyBoardShowsPatternAlone()
{
    QFETCH(int, index);
    QFETCH(int, shown);
    const TImageForm images = CodedStore();
    QImage target = NewBoardImage();
    target.fill(Qt::magenta);
    DrawBoard(target, EmptyTiles(), 0, index, images);
    QCOMPARE(target.size(), QSize(656, 494));
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            if (!ShowsPatternAt(target, images.BackgroundImage(), shown, x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }
    // The last column starts at 640 and shows 16 pixels; the last row starts at 480 with 14.
    QCOMPARE(target.pixel(655, 493), images.BackgroundImage().pixel(shown * 32 + 15, 13));
    QCOMPARE(target.pixel(640, 480), images.BackgroundImage().pixel(shown * 32, 0));
}

void TestBoardDrawing::upperLayerCoversAllButFivePixelStrips()
{
    const TImageForm images = CodedStore();
    TTileArray tiles = EmptyTiles();
    Place(tiles, 1, 2, 2, 0); // face 0 at (60, 76)
    Place(tiles, 5, 2, 2, 1); // face 1 at (65, 71)
    QImage target = NewBoardImage();
    DrawBoard(target, tiles, 0, 0, images);
    const QImage& atlas = images.TileAtlas1();
    QVERIFY(ShowsCell(target, 65, 71, atlas, CellOf(1, false)));
    for (int y = 76; y < 132; ++y) { // left strip of the lower tile
        for (int x = 60; x < 65; ++x) {
            QCOMPARE(target.pixel(x, y), atlas.pixel(x - 60, y - 76));
        }
    }
    for (int x = 65; x < 100; ++x) { // bottom strip of the lower tile
        for (int y = 127; y < 132; ++y) {
            QCOMPARE(target.pixel(x, y), atlas.pixel(x - 60, y - 76));
        }
    }
}

void TestBoardDrawing::layerOrderBeatsTileNumber()
{
    const TImageForm images = CodedStore();
    TTileArray tiles = EmptyTiles();
    Place(tiles, 1, 6, 6, 1);   // drawn first within its layer would not matter
    Place(tiles, 184, 6, 6, 0); // lower layer, higher number
    Place(tiles, 100, 6, 6, 6); // top layer
    QImage target = NewBoardImage();
    DrawBoard(target, tiles, 0, 0, images);
    QVERIFY(ShowsCell(target, 3 * 40 + 30 + 20, 3 * 56 - 30 + 20, images.TileAtlas1(),
                      CellOf(24, false)));
    QCOMPARE(target.pixel(3 * 40 + 20, 3 * 56 + 20 + 55),
             images.TileAtlas1().pixel(CellOf(45, false) + QPoint(0, 55)));
}

void TestBoardDrawing::lowerNumberDrawnLastWithinALayer()
{
    const TImageForm images = CodedStore();
    TTileArray tiles = EmptyTiles();
    Place(tiles, 50, 8, 8, 2);
    Place(tiles, 30, 8, 8, 2);
    QImage target = NewBoardImage();
    DrawBoard(target, tiles, 1, 0, images);
    QVERIFY(ShowsCell(target, 4 * 40 + 10 + 20, 4 * 56 - 10 + 20, images.TileAtlas2(),
                      CellOf(7, false)));
}

void TestBoardDrawing::unknownStyleDrawsPatternOnly_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("2") << 2;
    QTest::newRow("255") << 255;
    QTest::newRow("-1") << -1;
}

void TestBoardDrawing::unknownStyleDrawsPatternOnly()
{
    QFETCH(int, style);
    const TImageForm images = CodedStore();
    TTileArray tiles = EmptyTiles();
    Place(tiles, 1, 0, 0, 0);
    Place(tiles, 184, 28, 14, 0);
    QImage drawn = NewBoardImage();
    DrawBoard(drawn, tiles, style, 4, images);
    QImage background = NewBoardImage();
    PaintBackground(background, images, 4);
    QCOMPARE(drawn, background);

    QImage single = background;
    DrawTile(tiles[1], style, 20, 20, single, images);
    QCOMPARE(single, background);
}

void TestBoardDrawing::tileAboveTheEdgeIsCut()
{
    const TImageForm images = CodedStore();
    TTileArray tiles = EmptyTiles();
    Place(tiles, 9, 0, 0, 6); // top = -10
    QImage target = NewBoardImage();
    DrawBoard(target, tiles, 0, 0, images);
    QCOMPARE(target.pixel(50, 0), images.TileAtlas1().pixel(CellOf(2, false) + QPoint(0, 10)));
    QVERIFY(ShowsCell(target, 50, -10, images.TileAtlas1(), CellOf(2, false)));
}

void TestBoardDrawing::painterPathMatchesRowCopies()
{
    const TImageForm images = CodedStore();
    TTileArray tiles = EmptyTiles();
    Place(tiles, 1, 0, 0, 0);
    Place(tiles, 77, 14, 8, 2);
    tiles[77].Selected = true;
    QImage rows = NewBoardImage();
    DrawBoard(rows, tiles, 0, 3, images);
    QImage painted(656, 494, QImage::Format_RGB888);
    DrawBoard(painted, tiles, 0, 3, images);
    QCOMPARE(painted.convertToFormat(QImage::Format_RGB32), rows);
}

void TestBoardDrawing::scaleTwoUsesDensePicturesAtTwicePlacement()
{
    const auto images = TImageForm::Load();
    TTileArray tiles = EmptyTiles();
    Place(tiles, 93, 10, 4, 3); // face 23 at (235, 117)
    tiles[93].Hinted = true;
    QImage target = NewBoardImage(2);
    QCOMPARE(target.size(), QSize(1312, 988));
    QCOMPARE(target.devicePixelRatio(), 2.0);
    DrawBoard(target, tiles, 1, 5, *images);
    const QImage& atlas = images->TileAtlas2(2);
    QCOMPARE(atlas.size(), QSize(1840, 448));
    for (int j = 0; j < 112; ++j) {
        for (int i = 0; i < 80; ++i) {
            QCOMPARE(target.pixel(470 + i, 234 + j), atlas.pixel(i, 3 * 112 + j));
        }
    }
    const QImage& strip = images->BackgroundImage(2);
    QCOMPARE(target.pixel(0, 0), strip.pixel(320, 0));
    QCOMPARE(target.pixel(1311, 987), strip.pixel(320 + 31, 27));
}

void TestBoardDrawing::normalPicturesOnADenseImageAreDoubled()
{
    // A store without high-density pictures serves its normal ones for scale 2.
    const TImageForm images = CodedStore();
    TTileArray tiles = EmptyTiles();
    Place(tiles, 89, 28, 14, 0); // face 22, the atlas' last column, at (580, 412)
    tiles[89].Selected = true;
    QImage target = NewBoardImage(2);
    DrawBoard(target, tiles, 0, 5, images);
    const QPoint cell = CellOf(22, true);
    for (int j = 0; j < TileHeight; ++j) {
        for (int i = 0; i < TileWidth; ++i) {
            const QRgb expected = images.TileAtlas1().pixel(cell + QPoint(i, j));
            for (const QPoint half : {QPoint(0, 0), QPoint(1, 1)}) {
                QCOMPARE(target.pixel(QPoint(2 * (580 + i), 2 * (412 + j)) + half), expected);
            }
        }
    }
    QCOMPARE(target.pixel(1, 1), images.BackgroundImage().pixel(5 * 32, 0));
    QCOMPARE(target.pixel(1311, 987), images.BackgroundImage().pixel(5 * 32 + 15, 13));
}

void TestBoardDrawing::picturesTooSmallAreCutAtTheirEdges()
{
    const TImageForm images(CodedImage(60, 60, 0x10), CodedImage(60, 60, 0x20),
                            CodedImage(192, 32, 0x40));
    TTileArray tiles = EmptyTiles();
    Place(tiles, 5, 0, 0, 0); // face 1: cell (40, 0), of which 20 columns exist
    QImage target = NewBoardImage();
    DrawBoard(target, tiles, 0, 2, images);
    for (int j = 0; j < TileHeight; ++j) {
        for (int i = 0; i < TileWidth; ++i) {
            if (i < 20) {
                QCOMPARE(target.pixel(20 + i, 20 + j), images.TileAtlas1().pixel(40 + i, j));
            } else {
                QVERIFY(ShowsPatternAt(target, images.BackgroundImage(), 2, 20 + i, 20 + j));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestBoardDrawing)
#include "tst_board_drawing.moc"
