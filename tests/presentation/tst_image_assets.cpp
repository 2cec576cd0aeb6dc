// Contracts of the real, compiled-in pictures: sizes, colour depths, tile
// frames, face colours, highlighted looks, pattern means and icons.
#include <array>

#include <QFile>
#include <QTest>

#include "board/face_table.h"
#include "board/tile.h"
#include "presentation/asset_names.h"
#include "presentation/image_store.h"

namespace {

constexpr QRgb Outline = qRgb(102, 102, 51);
constexpr QRgb Band = qRgb(153, 153, 102);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Lilac = qRgb(204, 153, 204);
constexpr QRgb DarkBlue = qRgb(0, 0, 153);
constexpr std::array<QRgb, 5> PaleVowels{qRgb(245, 249, 136), qRgb(252, 177, 129),
                                         qRgb(205, 208, 252), qRgb(172, 244, 159),
                                         qRgb(249, 190, 189)};
constexpr std::array<QRgb, 5> BrightVowels{qRgb(255, 255, 0), qRgb(255, 102, 0), qRgb(0, 255, 255),
                                           qRgb(0, 255, 0), qRgb(255, 0, 255)};
constexpr QRgb Wine = qRgb(102, 0, 51);
constexpr QRgb Violet = qRgb(153, 102, 204);
constexpr QRgb Grey = qRgb(153, 153, 153);

struct TFramePixel {
    int X, Y;
    QRgb Colour;
};

// Sample points of the frame, away from the mitred bevel corners.
constexpr TFramePixel FramePixels[] = {
    {0, 0, Black},     {3, 0, Black},     {0, 3, Black},     {2, 1, Black},   {39, 55, Black},
    {36, 55, Black},   {39, 52, Black},   {38, 53, Black},   {4, 0, Outline}, {39, 0, Outline},
    {20, 0, Outline},  {39, 30, Outline}, {39, 51, Outline}, {0, 4, Outline}, {0, 30, Outline},
    {0, 55, Outline},  {20, 55, Outline}, {35, 55, Outline}, {3, 1, Outline}, {1, 3, Outline},
    {38, 52, Outline}, {1, 4, Band},      {3, 4, Band},      {2, 30, Band},   {3, 51, Band},
    {1, 54, Band},     {20, 52, Band},    {20, 54, Band},    {35, 54, Band},  {37, 52, Band},
    {3, 2, Band},      {4, 1, White},     {20, 1, White},    {20, 2, White},  {36, 2, White},
    {4, 20, White},    {5, 20, White},    {4, 49, White},    {37, 3, Lilac},  {38, 30, Lilac},
    {38, 49, Lilac},   {6, 50, Lilac},    {20, 51, Lilac},   {38, 51, Lilac},
};

// Corners of the face area: never reached by a glyph.
constexpr QPoint FaceCorners[] = {{6, 3}, {36, 3}, {6, 49}, {36, 49}};

bool InFaceArea(int x, int y)
{
    return x >= 6 && x <= 36 && y >= 3 && y <= 49;
}

// The band of the face area below the character that holds the romanisation.
bool InRomanisationArea(int x, int y)
{
    return InFaceArea(x, y) && y >= 38;
}

QRgb CellPixel(const QImage& atlas, int face, bool highlighted, int x, int y)
{
    const int row = face / 23 + (highlighted ? 2 : 0);
    return atlas.pixel(face % 23 * 40 + x, row * 56 + y) | 0xff000000u;
}

QRgb FaceColour(int style, int face, bool highlighted)
{
    if (highlighted) {
        return style == 0 ? Violet : Grey;
    }
    return style == 0 ? PaleVowels[std::size_t(FaceTable[std::size_t(face)].Vowel)] : Wine;
}

// Bit depth and colour type from the PNG header of a compiled-in picture.
QPair<int, int> PngDepthAndType(const QString& name)
{
    QFile file(":/velumi/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {-1, -1};
    }
    const QByteArray header = file.read(26);
    return {uchar(header.at(24)), uchar(header.at(25))};
}

} // namespace

class TestImageAssets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_images = TImageForm::Load(); }
    void picturesHaveTheirSizeAndDepth_data();
    void picturesHaveTheirSizeAndDepth();
    void storeServesBothScales();
    void everyCellHasItsFrame();
    void denseFrameIsTheSameShapeTwiceAsLarge();
    void faceAreaTakesItsColour();
    void highlightedDiffersOnlyInFaceArea();
    void plainAtlasLacksOnlyTheRomanisation_data();
    void plainAtlasLacksOnlyTheRomanisation();
    void bothStylesShowTheSameCharacter();
    void everyFaceHasItsOwnCell();
    void faceTableFollowsTheVowels();
    void patternMeansMeetTheTable_data();
    void patternMeansMeetTheTable();
    void greyedIconsAreGrey();
    void iconsAndGlyphsAreUsable();
    void buildListsTheNamedAssets();
    void denseBoardPicturesWaitForTheirFirstUse();
    void eachAtlasWaitsForItsFirstUse();
    void windowIconStopsAtTheWindowSizes();

private:
    std::unique_ptr<TImageForm> m_images;
};

void TestImageAssets::picturesHaveTheirSizeAndDepth_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colourType"); // 2 true colour, 3 palette, 6 true colour and alpha
    const QList<std::tuple<QString, QSize, int>> pictures{{"tile_atlas1", {920, 224}, 3},
                                                          {"tile_atlas2", {920, 224}, 3},
                                                          {"tile_atlas1_plain", {920, 224}, 3},
                                                          {"tile_atlas2_plain", {920, 224}, 3},
                                                          {"patterns", {192, 32}, 2},
                                                          {"action_icons", {432, 16}, 6},
                                                          {"glyph_tick", {32, 16}, 6},
                                                          {"glyph_cross", {32, 16}, 6},
                                                          {"glyph_apply", {32, 16}, 6},
                                                          {"glyph_export", {32, 16}, 6},
                                                          {"main_icon", {32, 32}, 6}};
    for (const auto& [name, size, type] : pictures) {
        QTest::newRow(qPrintable(name)) << name + ".png" << size << type;
        QTest::newRow(qPrintable(name + "@2x")) << name + "@2x.png" << size * 2 << type;
    }
    for (int side : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("icon %d", side)
            << QStringLiteral("icons/velumi-%1.png").arg(side) << QSize(side, side) << 6;
    }
}

void TestImageAssets::picturesHaveTheirSizeAndDepth()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, colourType);
    const QImage image(":/velumi/" + name);
    QCOMPARE(image.size(), size);
    QCOMPARE(PngDepthAndType(name), qMakePair(8, colourType));
    if (colourType == 3) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
    }
}

void TestImageAssets::storeServesBothScales()
{
    const TImageForm* images = m_images.get();
    QVERIFY(images->HasHighDensity());
    QCOMPARE(images->TileAtlas1().size(), QSize(920, 224));
    QCOMPARE(images->TileAtlas1().format(), QImage::Format_RGB32);
    QCOMPARE(images->TileAtlas2(2).size(), QSize(1840, 448));
    QCOMPARE(images->TileAtlas2(2).devicePixelRatio(), 2.0);
    QCOMPARE(images->BackgroundImage(2).size(), QSize(384, 64));
    QCOMPARE(images->BackgroundImage(1).devicePixelRatio(), 1.0);
    QCOMPARE(images->MainIconPixmap().size(), QSize(32, 32));
    QCOMPARE(images->MainIconPixmap(2).size(), QSize(64, 64));
    QCOMPARE(images->PlainTileAtlas(1).size(), QSize(920, 224));
    QCOMPARE(images->PlainTileAtlas(0, 2).size(), QSize(1840, 448));
    QCOMPARE(images->PlainTileAtlas(0, 2).devicePixelRatio(), 2.0);
    QCOMPARE(images->PlainTileAtlas(1, 2).format(), QImage::Format_RGB32);
    QVERIFY(images->PlainTileAtlas(1) != images->TileAtlas2());

    const TImageForm plain(QImage(920, 224, QImage::Format_RGB32),
                           QImage(920, 224, QImage::Format_RGB32),
                           QImage(192, 32, QImage::Format_RGB32));
    QVERIFY(!plain.HasHighDensity());
    QCOMPARE(&plain.TileAtlas1(2), &plain.TileAtlas1());
    QVERIFY(plain.ActionIcon(TActionGlyph::Hint).isNull());
    QCOMPARE(&plain.PlainTileAtlas(1, 2), &plain.TileAtlas2());
}

void TestImageAssets::everyCellHasItsFrame()
{
    const TImageForm* images = m_images.get();
    for (const QImage* atlas : {&images->TileAtlas1(), &images->TileAtlas2()}) {
        for (int face = 0; face < FaceCount; ++face) {
            for (bool highlighted : {false, true}) {
                for (const TFramePixel& p : FramePixels) {
                    QVERIFY2(
                        CellPixel(*atlas, face, highlighted, p.X, p.Y) == p.Colour,
                        qPrintable(QStringLiteral("face %1 (%2, %3)").arg(face).arg(p.X).arg(p.Y)));
                }
            }
        }
    }
}

void TestImageAssets::denseFrameIsTheSameShapeTwiceAsLarge()
{
    const TImageForm* images = m_images.get();
    const QImage& dense = images->TileAtlas1(2);
    for (int face : {0, 22, 23, 45}) {
        const int left = face % 23 * 80, top = face / 23 * 112;
        for (const TFramePixel& p : FramePixels) {
            // The diagonal slants are redrawn, not blown up; judge whole 2 x 2 blocks elsewhere.
            if (p.X + p.Y <= 5 || p.X + p.Y >= 90) {
                continue;
            }
            for (int dy : {0, 1}) {
                for (int dx : {0, 1}) {
                    QCOMPARE(dense.pixel(left + 2 * p.X + dx, top + 2 * p.Y + dy) | 0xff000000u,
                             p.Colour);
                }
            }
        }
    }
}

void TestImageAssets::faceAreaTakesItsColour()
{
    const TImageForm* images = m_images.get();
    for (int style : {0, 1}) {
        const QImage& atlas = style == 0 ? images->TileAtlas1() : images->TileAtlas2();
        for (int face = 0; face < FaceCount; ++face) {
            for (bool highlighted : {false, true}) {
                for (const QPoint corner : FaceCorners) {
                    QCOMPARE(CellPixel(atlas, face, highlighted, corner.x(), corner.y()),
                             FaceColour(style, face, highlighted));
                }
            }
        }
    }
}

void TestImageAssets::highlightedDiffersOnlyInFaceArea()
{
    const TImageForm* images = m_images.get();
    for (int style : {0, 1}) {
        const QImage& atlas = style == 0 ? images->TileAtlas1() : images->TileAtlas2();
        for (int face = 0; face < FaceCount; ++face) {
            int changed = 0;
            for (int y = 0; y < 56; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const QRgb normal = CellPixel(atlas, face, false, x, y);
                    const QRgb lit = CellPixel(atlas, face, true, x, y);
                    if (normal == lit) {
                        continue;
                    }
                    ++changed;
                    QVERIFY(InFaceArea(x, y));
                    QCOMPARE(normal, FaceColour(style, face, false));
                    QCOMPARE(lit, FaceColour(style, face, true));
                }
            }
            QVERIFY2(changed > 31 * 47 / 2, qPrintable(QString::number(face)));
        }
    }
}

void TestImageAssets::plainAtlasLacksOnlyTheRomanisation_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("scale");
    for (int style : {0, 1}) {
        for (int scale : {1, 2}) {
            QTest::addRow("style %d at scale %d", style, scale) << style << scale;
        }
    }
}

// The same cells pixel for pixel, but the romanisation band is all face colour.
void TestImageAssets::plainAtlasLacksOnlyTheRomanisation()
{
    QFETCH(int, style);
    QFETCH(int, scale);
    const QImage& plain = m_images->PlainTileAtlas(style, scale);
    const QImage& romanised =
        style == 0 ? m_images->TileAtlas1(scale) : m_images->TileAtlas2(scale);
    QCOMPARE(plain.size(), romanised.size());
    for (int face = 0; face < FaceCount; ++face) {
        for (bool highlighted : {false, true}) {
            const int left = face % 23 * 40 * scale;
            const int top = (face / 23 + (highlighted ? 2 : 0)) * 56 * scale;
            const QRgb faceColour = FaceColour(style, face, highlighted);
            int removed = 0;
            for (int y = 0; y < 56 * scale; ++y) {
                for (int x = 0; x < 40 * scale; ++x) {
                    const QRgb p = plain.pixel(left + x, top + y) | 0xff000000u;
                    const QRgb r = romanised.pixel(left + x, top + y) | 0xff000000u;
                    if (!InRomanisationArea(x / scale, y / scale)) {
                        QCOMPARE(p, r);
                        continue;
                    }
                    QCOMPARE(p, faceColour);
                    removed += r != faceColour;
                }
            }
            QVERIFY2(removed > 4 * scale * scale, FaceTable[std::size_t(face)].Romanisation);
        }
    }
}

void TestImageAssets::bothStylesShowTheSameCharacter()
{
    const TImageForm* images = m_images.get();
    for (int face = 0; face < FaceCount; ++face) {
        const QRgb bright = BrightVowels[std::size_t(FaceTable[std::size_t(face)].Vowel)];
        for (int y = 3; y < 50; ++y) {
            for (int x = 6; x < 37; ++x) {
                const bool inFlat = CellPixel(images->TileAtlas1(), face, false, x, y) == DarkBlue;
                const bool inEmbossed =
                    CellPixel(images->TileAtlas2(), face, false, x, y) == bright;
                QCOMPARE(inFlat, inEmbossed);
                if (y < 38) {
                    continue; // white there may be the embossed edge
                }
                const bool flatRoman = CellPixel(images->TileAtlas1(), face, false, x, y) == Black;
                const bool embossedRoman =
                    CellPixel(images->TileAtlas2(), face, false, x, y) == White;
                QCOMPARE(flatRoman, embossedRoman);
            }
        }
    }
}

void TestImageAssets::everyFaceHasItsOwnCell()
{
    const TImageForm* images = m_images.get();
    QList<QImage> cells;
    for (int face = 0; face < FaceCount; ++face) {
        const QImage cell = images->TileAtlas1().copy(face % 23 * 40, face / 23 * 56, 40, 56);
        int character = 0, roman = 0;
        for (int y = 3; y < 50; ++y) {
            for (int x = 6; x < 37; ++x) {
                const QRgb p = cell.pixel(x, y) | 0xff000000u;
                character += p == DarkBlue && y < 38;
                roman += p == Black && y >= 38;
            }
        }
        QVERIFY2(character > 40, FaceTable[std::size_t(face)].Romanisation);
        QVERIFY2(roman > 4, FaceTable[std::size_t(face)].Romanisation);
        for (const QImage& other : cells) {
            QVERIFY(other != cell);
        }
        cells.append(cell);
    }
}

void TestImageAssets::faceTableFollowsTheVowels()
{
    std::array<int, 5> sizes{};
    for (const TFaceEntry& face : FaceTable) {
        ++sizes[std::size_t(face.Vowel)];
    }
    QCOMPARE(sizes, (std::array<int, 5>{10, 8, 9, 8, 11}));
    QCOMPARE(QString::fromUtf8(FaceTable[22].Character), QString::fromUtf8("わ"));
    QCOMPARE(QString::fromUtf8(FaceTable[23].Character), QString::fromUtf8("こ"));
    QCOMPARE(QString::fromUtf8(FaceTable[45].Character), QString::fromUtf8("ん"));
}

void TestImageAssets::patternMeansMeetTheTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QColor>("mean");
    const QColor means[] = {{11, 101, 86},  {114, 62, 41},   {117, 143, 193},
                            {252, 183, 79}, {190, 165, 130}, {78, 78, 78}};
    for (int scale : {1, 2}) {
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("pattern %d at scale %d", i, scale) << i << scale << means[i];
        }
    }
}

void TestImageAssets::patternMeansMeetTheTable()
{
    QFETCH(int, index);
    QFETCH(int, scale);
    QFETCH(QColor, mean);
    const QImage& strip = m_images->BackgroundImage(scale);
    const int side = 32 * scale;
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = index * side; x < (index + 1) * side; ++x) {
            const QRgb p = strip.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    }
    const double n = side * side;
    QVERIFY(qAbs(r / n - mean.red()) <= 3.0);
    QVERIFY(qAbs(g / n - mean.green()) <= 3.0);
    QVERIFY(qAbs(b / n - mean.blue()) <= 3.0);
}

void TestImageAssets::greyedIconsAreGrey()
{
    const QImage strip(":/velumi/action_icons.png");
    for (int index : {1, 3, 4, 6, 8, 10, 12, 13, 14, 16, 18, 20, 22, 24, 26}) {
        for (int y = 0; y < 16; ++y) {
            for (int x = index * 16; x < index * 16 + 16; ++x) {
                const QRgb p = strip.pixel(x, y);
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
            }
        }
    }
}

void TestImageAssets::iconsAndGlyphsAreUsable()
{
    const TImageForm* images = m_images.get();
    const QImage strip(":/velumi/action_icons.png");
    for (int index = 0; index < ActionIconCount; ++index) {
        QVERIFY(!images->ActionIcon(index).isNull());
        int opaque = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = index * 16; x < index * 16 + 16; ++x) {
                opaque += qAlpha(strip.pixel(x, y)) == 255;
            }
        }
        QVERIFY2(opaque > 30, qPrintable(QString::number(index)));
        QCOMPARE(qAlpha(strip.pixel(index * 16, 15)) < 255 || index == 25 || index == 9, true);
    }
    QVERIFY(images->ActionIcon(ActionIconCount).isNull());
    for (TButtonGlyph glyph :
         {TButtonGlyph::Tick, TButtonGlyph::Cross, TButtonGlyph::Apply, TButtonGlyph::Export}) {
        const QIcon icon = images->ButtonGlyph(glyph);
        const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
        const QImage greyed = icon.pixmap(16, 16, QIcon::Disabled).toImage();
        QVERIFY(normal != greyed);
    }
    const QImage icon = images->MainIconPixmap().toImage();
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(icon.pixel(16, 9) | 0xff000000u, icon.pixel(16, 9));
    QVERIFY(!images->MainIcon().availableSizes().isEmpty());
}

void TestImageAssets::eachAtlasWaitsForItsFirstUse()
{
    const std::unique_ptr<TImageForm> images = TImageForm::Load();
    for (int style : {0, 1}) {
        for (int scale : {1, 2}) {
            QVERIFY(!images->HasDecodedTileAtlas(style, scale));
        }
    }
    const QImage& second = images->TileAtlas2();
    QVERIFY(!second.isNull());
    QVERIFY(images->HasDecodedTileAtlas(1));
    QVERIFY(!images->HasDecodedTileAtlas(0));
    QVERIFY(!images->HasDecodedTileAtlas(1, 2));
    // Asked again, the same picture: decoded once.
    QCOMPARE(images->TileAtlas2().constBits(), second.constBits());
    QCOMPARE(images->TileAtlas1().size(), second.size());
    QVERIFY(images->HasDecodedTileAtlas(0));
}

void TestImageAssets::windowIconStopsAtTheWindowSizes()
{
    const std::unique_ptr<TImageForm> images = TImageForm::Load();
    QList<QSize> expected;
    for (int size : ProgramIconSizes) {
        if (size <= WindowIconLargestSize) {
            expected << QSize(size, size);
        }
    }
    QVERIFY(expected.contains(QSize(16, 16)) && expected.contains(QSize(64, 64)));
    QCOMPARE(images->MainIcon().availableSizes(), expected);
}

// The resources and the package take their lists from assets/CMakeLists.txt.
void TestImageAssets::buildListsTheNamedAssets()
{
    QStringList names;
    for (const char* name : ScaledPictureNames) {
        names << QString::fromUtf8(name);
    }
    QCOMPARE(QStringLiteral(VELUMI_SCALED_PICTURE_NAMES).split(' '), names);
    QStringList sizes;
    for (int size : ProgramIconSizes) {
        sizes << QString::number(size);
        QVERIFY(QFile::exists(":/velumi/" + QString::fromUtf8(ProgramIconPattern).arg(size)));
    }
    QCOMPARE(QStringLiteral(VELUMI_ICON_SIZES).split(' '), sizes);
    for (const QString& name : names) {
        QVERIFY2(QFile::exists(":/velumi/" + name + ".png"), qPrintable(name));
        QVERIFY2(QFile::exists(":/velumi/" + name + "@2x.png"), qPrintable(name));
    }
}

void TestImageAssets::denseBoardPicturesWaitForTheirFirstUse()
{
    const std::unique_ptr<TImageForm> images = TImageForm::Load();
    QVERIFY(images->HasHighDensity());
    QVERIFY(!images->HasLoadedDenseBoardPictures());
    QCOMPARE(images->TileAtlas1(1).devicePixelRatio(), 1.0);
    QVERIFY(!images->MainIconPixmap(2).isNull());
    QVERIFY(!images->HasLoadedDenseBoardPictures());
    const QImage& dense = images->TileAtlas2(2);
    QVERIFY(images->HasLoadedDenseBoardPictures());
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    QCOMPARE(dense.size(), images->TileAtlas2().size() * 2);
    QCOMPARE(images->BackgroundImage(2).size(), images->BackgroundImage().size() * 2);
}

QTEST_MAIN(TestImageAssets)
#include "tst_image_assets.moc"
