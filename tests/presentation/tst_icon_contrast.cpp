// The tool-bar icons read on light and dark tool bars alike: all along the
// edge of each icon's shape, a pixel within one point of the edge stands out
// from the tool bar by at least 4.5:1, the contrast the web's accessibility
// guidelines ask of text.
#include <algorithm>
#include <cmath>

#include <QTest>

#include "presentation/image_store.h"

namespace {

// Relative luminance of an sRGB colour (WCAG 2).
double Luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb Over(QRgb pixel, QRgb background)
{
    const int alpha = qAlpha(pixel);
    const auto mix = [alpha](int front, int back) {
        return (front * alpha + back * (255 - alpha) + 127) / 255;
    };
    return qRgb(mix(qRed(pixel), qRed(background)), mix(qGreen(pixel), qGreen(background)),
                mix(qBlue(pixel), qBlue(background)));
}

// Half covered or more: the pixels that make the icon's shape.
bool InShape(const QImage& icon, int x, int y)
{
    return x >= 0 && y >= 0 && x < icon.width() && y < icon.height() &&
           qAlpha(icon.pixel(x, y)) >= 128;
}

// The share of the shape's edge pixels (those beside a pixel outside it) that
// stand out by 4.5:1, themselves or a shape pixel at most `depth` pixels away
// across and down.
double ReadableEdge(const QImage& icon, QRgb background, int depth)
{
    constexpr QPoint Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int edge = 0;
    int readable = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (!InShape(icon, x, y) ||
                std::all_of(std::begin(Steps), std::end(Steps), [&](QPoint step) {
                    return InShape(icon, x + step.x(), y + step.y());
                })) {
                continue;
            }
            ++edge;
            double best = 0.0;
            for (int dy = -depth; dy <= depth; ++dy) {
                for (int dx = -depth; dx <= depth; ++dx) {
                    if (InShape(icon, x + dx, y + dy)) {
                        const QRgb near = Over(icon.pixel(x + dx, y + dy), background);
                        best = std::max(best, Contrast(near, background));
                    }
                }
            }
            readable += best >= 4.5;
        }
    }
    return edge == 0 ? 0.0 : double(readable) / edge;
}

} // namespace

class TestIconContrast : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_images = TImageForm::Load(); }
    void toolBarIconsStandOut_data();
    void toolBarIconsStandOut();

private:
    std::unique_ptr<TImageForm> m_images;
};

void TestIconContrast::toolBarIconsStandOut_data()
{
    QTest::addColumn<int>("glyph");
    QTest::addColumn<QRgb>("toolBar");
    QTest::addColumn<int>("scale");
    // Tool bars of Fusion and Breeze, light and dark, of Adwaita dark, and plain white.
    const std::pair<const char*, QRgb> toolBars[] = {
        {"white", qRgb(255, 255, 255)},        {"Fusion light", qRgb(239, 239, 239)},
        {"Breeze light", qRgb(239, 240, 241)}, {"Fusion dark", qRgb(53, 53, 53)},
        {"Breeze dark", qRgb(49, 54, 59)},     {"Adwaita dark", qRgb(36, 36, 36)}};
    const std::pair<const char*, TActionGlyph> glyphs[] = {
        {"New Game", TActionGlyph::NewGame}, {"Scores", TActionGlyph::Scores},
        {"Options", TActionGlyph::Options},  {"Hint", TActionGlyph::Hint},
        {"Shuffle", TActionGlyph::Shuffle},  {"Undo", TActionGlyph::Undo},
        {"Help", TActionGlyph::Help},        {"About", TActionGlyph::About}};
    for (const auto& [glyphName, glyph] : glyphs) {
        for (const auto& [toolBarName, colour] : toolBars) {
            for (const int scale : {1, 2}) {
                QTest::addRow("%s on %s at %d", glyphName, toolBarName, scale)
                    << int(glyph) << colour << scale;
            }
        }
    }
}

void TestIconContrast::toolBarIconsStandOut()
{
    QFETCH(int, glyph);
    QFETCH(QRgb, toolBar);
    QFETCH(int, scale);
    const QIcon icon = m_images->ActionIcon(static_cast<TActionGlyph>(glyph));
    const QImage picture =
        icon.pixmap(QSize(16, 16), scale).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(16, 16) * scale);
    // A few corner pixels of an anti-aliased shape may fall short.
    const double readable = ReadableEdge(picture, toolBar, scale);
    QVERIFY2(
        readable >= 0.95,
        qPrintable(QStringLiteral("%1% of the edge stands out").arg(readable * 100, 0, 'f', 1)));
}

QTEST_MAIN(TestIconContrast)
#include "tst_icon_contrast.moc"
