// The romanisation modes drawn against atlases whose every pixel tells which
// atlas and which cell it came from.
#include <QTest>

#include "board/placement.h"
#include "board/tile_array.h"
#include "presentation/board_drawing.h"
#include "presentation/image_store.h"
#include "tests/support/coded_images.h"

namespace {

bool ShowsCell(const QImage& target, QPoint topLeft, const QImage& atlas, QPoint cell)
{
    for (int j = 0; j < TileHeight; ++j) {
        for (int i = 0; i < TileWidth; ++i) {
            if (target.pixel(topLeft + QPoint(i, j)) != atlas.pixel(cell + QPoint(i, j))) {
                return false;
            }
        }
    }
    return true;
}

// The tiles of the board: one in plain view, one selected, one hinted.
enum TLook { Plain, Selected, Hinted };
constexpr int LookCount = 3;
constexpr std::array<int, LookCount> TileOf{1, 45, 133}; // faces 0, 11, 33

} // namespace

Q_DECLARE_METATYPE(TRomajiMode)

class TestRomajiDrawing : public QObject {
    Q_OBJECT

private slots:
    void tilesComeFromTheAtlasOfTheirMode_data();
    void tilesComeFromTheAtlasOfTheirMode();
};

void TestRomajiDrawing::tilesComeFromTheAtlasOfTheirMode_data()
{
    QTest::addColumn<TRomajiMode>("mode");
    QTest::addColumn<int>("style");
    // Per look (plain, selected, hinted): 'R' the atlas with romanisation, 'P' the plain one.
    QTest::addColumn<QString>("atlases");
    QTest::newRow("always, style 0") << TRomajiMode::Always << 0 << "RRR";
    QTest::newRow("always, style 1") << TRomajiMode::Always << 1 << "RRR";
    QTest::newRow("selected tile only, style 0") << TRomajiMode::SelectedTileOnly << 0 << "PRP";
    QTest::newRow("selected tile only, style 1") << TRomajiMode::SelectedTileOnly << 1 << "PRP";
    QTest::newRow("never, style 0") << TRomajiMode::Never << 0 << "PPP";
    QTest::newRow("never, style 1") << TRomajiMode::Never << 1 << "PPP";
}

void TestRomajiDrawing::tilesComeFromTheAtlasOfTheirMode()
{
    QFETCH(TRomajiMode, mode);
    QFETCH(int, style);
    QFETCH(QString, atlases);
    const TImageForm images = CodedStore(true);
    TTileArray tiles;
    for (int k = 1; k <= TileCount; ++k) {
        tiles[k] = TTileClass(TTileNumber(k));
        tiles[k].Present = false;
    }
    for (int look = 0; look < LookCount; ++look) {
        TTileClass& tile = tiles[TileOf[look]];
        tile.X = std::uint8_t(4 + 6 * look);
        tile.Y = 2;
        tile.Z = 0;
        tile.Present = true;
        tile.Selected = look == Selected;
        tile.Hinted = look == Hinted;
    }
    QImage target = NewBoardImage();
    DrawBoard(target, tiles, style, 0, images, mode);
    for (int look = 0; look < LookCount; ++look) {
        const TTileClass& tile = tiles[TileOf[look]];
        const bool romanised = atlases.at(look) == QLatin1Char('R');
        const QImage& atlas = romanised ? (style == 0 ? images.TileAtlas1() : images.TileAtlas2())
                                        : images.PlainTileAtlas(style);
        const int face = tile.Face();
        const QPoint cell(face % AtlasColumns * TileWidth,
                          (face / AtlasColumns + (look == Plain ? 0 : AtlasFaceRows)) * TileHeight);
        QVERIFY2(ShowsCell(target, QPoint(TileLeft(tile), TileTop(tile)), atlas, cell),
                 qPrintable(QStringLiteral("tile %1").arg(TileOf[look])));
    }
}

QTEST_GUILESS_MAIN(TestRomajiDrawing)
#include "tst_romaji_drawing.moc"
