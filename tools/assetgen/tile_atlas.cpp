// Tile atlas drawing. The frame is classified pixel by pixel from its logical
// geometry, so both scales follow the same outline; glyphs are rendered without
// antialiasing so that the highlighted cells differ only in face-area pixels.
#include "tile_atlas.h"

#include <array>

#include <QPainter>

#include "board/face_table.h"
#include "board/tile_geometry.h"
#include "gen_util.h"

namespace {

constexpr int CellWidth = TileWidth;
constexpr int CellHeight = TileHeight;

enum class TRegion { Corner, Outline, Band, Light, Shade, Face };

struct TStyleColours {
    std::array<QRgb, 5> Vowel; // face area (style 0) or character (style 1)
    QRgb Face;                 // style 1: every face area
    QRgb Highlight;
    QRgb Character; // style 0
    QRgb Romanisation;
};

constexpr std::array<QRgb, 5> PaleVowels{qRgb(245, 249, 136), qRgb(252, 177, 129),
                                         qRgb(205, 208, 252), qRgb(172, 244, 159),
                                         qRgb(249, 190, 189)};
constexpr std::array<QRgb, 5> BrightVowels{qRgb(255, 255, 0), qRgb(255, 102, 0), qRgb(0, 255, 255),
                                           qRgb(0, 255, 0), qRgb(255, 0, 255)};
constexpr TStyleColours Flat{PaleVowels, 0, qRgb(153, 102, 204), qRgb(0, 0, 153), qRgb(0, 0, 0)};
constexpr TStyleColours Embossed{BrightVowels, qRgb(102, 0, 51), qRgb(153, 153, 153), 0,
                                 qRgb(255, 255, 255)};
constexpr QRgb EmbossLight = qRgb(255, 255, 255);
constexpr QRgb EmbossShadow = qRgb(102, 102, 102);

// Pixel (x, y) of a cell drawn at `scale`, judged at its centre in logical units.
TRegion FrameRegion(int x, int y, int scale)
{
    const double u = (x + 0.5) / scale;
    const double v = (y + 0.5) / scale;
    if (u + v < 4.5 || u + v > 91.5) {
        return TRegion::Corner;
    }
    if (u + v < 5.5 || u + v > 90.5 || v < 1 || v >= 55 || u < 1 || u >= 39) {
        return TRegion::Outline;
    }
    if (u < 4 || v >= 52) {
        return TRegion::Band;
    }
    if (v < 3 && u >= 37) { // bevel corners are mitred
        return u + v <= 40 ? TRegion::Light : TRegion::Shade;
    }
    if (u < 6 && v >= 50) {
        return u + v <= 56 ? TRegion::Light : TRegion::Shade;
    }
    if (v < 3 || u < 6) {
        return TRegion::Light;
    }
    if (u >= 37 || v >= 50) {
        return TRegion::Shade;
    }
    return TRegion::Face;
}

QRgb FrameColour(TRegion region)
{
    switch (region) {
    case TRegion::Corner:
        return qRgb(0, 0, 0);
    case TRegion::Outline:
        return qRgb(102, 102, 51);
    case TRegion::Band:
        return qRgb(153, 153, 102);
    case TRegion::Light:
        return qRgb(255, 255, 255);
    case TRegion::Shade:
        return qRgb(204, 153, 204);
    case TRegion::Face:
        break;
    }
    return 0;
}

// The pixels of `text` whose smooth coverage reaches `threshold` (of 255),
// cropped to their bounding box; with keepBaseline the crop keeps the rows from
// the top of the font's ascent, so texts share a baseline. Two-level glyphs keep
// the highlighted look different from the normal one only in face-area pixels.
QImage Ink(const QString& text, const QFont& font, bool keepBaseline, int threshold)
{
    const int side = font.pixelSize() * 4;
    QImage scratch(side, side, QImage::Format_ARGB32);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        QFont smooth = font;
        smooth.setStyleStrategy(QFont::PreferAntialias);
        painter.setFont(smooth);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(side / 4.0, side / 2.0), text);
    }
    int left = side, right = -1, top = side, bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (qAlpha(scratch.pixel(x, y)) < threshold) {
                scratch.setPixel(x, y, 0);
            } else {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (keepBaseline) {
        top = side / 2 - QFontMetrics(font).ascent();
    }
    return scratch.copy(left, top, right - left + 1, bottom - top + 1);
}

struct TGlyphs {
    QImage Character; // coverage masks, cell-sized
    QImage Romanisation;
};

TGlyphs PlaceGlyphs(const TFaceEntry& face, int scale, const QFont& font, bool romanised)
{
    QFont big = font;
    big.setPixelSize(30 * scale);
    QFont small = font;
    small.setPixelSize(12 * scale);
    // Thresholds below one half thicken the strokes a little, for reading at a glance.
    const QImage character = Ink(QString::fromUtf8(face.Character), big, false, 110);
    const QImage roman = Ink(QString::fromUtf8(face.Romanisation), small, true, 90);
    const int faceLeft = 6 * scale, faceWidth = 31 * scale;
    TGlyphs glyphs{QImage(CellWidth * scale, CellHeight * scale, QImage::Format_ARGB32),
                   QImage(CellWidth * scale, CellHeight * scale, QImage::Format_ARGB32)};
    glyphs.Character.fill(Qt::transparent);
    glyphs.Romanisation.fill(Qt::transparent);
    QPainter(&glyphs.Character)
        .drawImage(faceLeft + (faceWidth - character.width()) / 2,
                   4 * scale + (32 * scale - character.height()) / 2, character);
    if (!romanised) {
        return glyphs;
    }
    const int baseline = 47 * scale;
    QPainter(&glyphs.Romanisation)
        .drawImage(faceLeft + (faceWidth - roman.width() + 1) / 2,
                   baseline - QFontMetrics(small).ascent(), roman);
    return glyphs;
}

bool Inked(const QImage& mask, int x, int y)
{
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
           qAlpha(mask.pixel(x, y)) > 0;
}

QRgb GlyphColour(const TGlyphs& glyphs, int style, QRgb vowel, QRgb face, int x, int y, int scale)
{
    const TStyleColours& colours = style == 0 ? Flat : Embossed;
    if (Inked(glyphs.Romanisation, x, y)) {
        return colours.Romanisation;
    }
    if (style == 0) {
        return Inked(glyphs.Character, x, y) ? colours.Character : face;
    }
    if (Inked(glyphs.Character, x, y)) {
        return vowel;
    }
    if (Inked(glyphs.Character, x - scale, y - scale)) {
        return EmbossShadow;
    }
    if (Inked(glyphs.Character, x + scale, y + scale)) {
        return EmbossLight;
    }
    return face;
}

void DrawCell(QImage& atlas, int faceIndex, bool highlighted, int style, int scale,
              const TGlyphs& glyphs)
{
    const TStyleColours& colours = style == 0 ? Flat : Embossed;
    const QRgb vowel = colours.Vowel[int(FaceTable[faceIndex].Vowel)];
    const QRgb face = highlighted ? colours.Highlight : (style == 0 ? vowel : colours.Face);
    const int row = faceIndex / AtlasColumns + (highlighted ? AtlasFaceRows : 0);
    const int left = (faceIndex % AtlasColumns) * CellWidth * scale;
    const int top = row * CellHeight * scale;
    for (int y = 0; y < CellHeight * scale; ++y) {
        auto* line = reinterpret_cast<QRgb*>(atlas.scanLine(top + y)) + left;
        for (int x = 0; x < CellWidth * scale; ++x) {
            const TRegion region = FrameRegion(x, y, scale);
            line[x] = region == TRegion::Face ? GlyphColour(glyphs, style, vowel, face, x, y, scale)
                                              : FrameColour(region);
        }
    }
}

// The speaker: a box, its cone and two sound waves, drawn without
// antialiasing in logical units about the middle of the face area.
QImage SpeakerMask(int scale)
{
    QImage mask(CellWidth * scale, CellHeight * scale, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(10, 20, 5, 9));
    const std::array<QPointF, 4> cone{QPointF(15, 20), QPointF(21, 14), QPointF(21, 35),
                                      QPointF(15, 29)};
    painter.drawPolygon(cone.data(), int(cone.size()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    for (const double radius : {5.0, 9.0}) {
        painter.drawArc(QRectF(21 - radius, 24.5 - radius, 2 * radius, 2 * radius), -50 * 16,
                        100 * 16);
    }
    return mask;
}

// Neither pale vowel colour nor the wine of style 1: a quiet grey.
constexpr QRgb SpeakerFace = qRgb(226, 226, 218);

} // namespace

QImage DrawSpeakerTile(int style, int scale)
{
    const TStyleColours& colours = style == 0 ? Flat : Embossed;
    const TGlyphs glyphs{SpeakerMask(scale), QImage()};
    const QRgb ink = style == 0 ? colours.Character : qRgb(204, 204, 204);
    QImage tile(CellWidth * scale, 2 * CellHeight * scale, QImage::Format_RGB32);
    for (const bool highlighted : {false, true}) {
        const QRgb face =
            highlighted ? colours.Highlight : (style == 0 ? SpeakerFace : colours.Face);
        const int top = highlighted ? CellHeight * scale : 0;
        for (int y = 0; y < CellHeight * scale; ++y) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(top + y));
            for (int x = 0; x < CellWidth * scale; ++x) {
                const TRegion region = FrameRegion(x, y, scale);
                line[x] = region == TRegion::Face
                              ? GlyphColour(glyphs, style, ink, face, x, y, scale)
                              : FrameColour(region);
            }
        }
    }
    return ToExactIndexed8(tile);
}

QImage DrawTileAtlas(int style, int scale, const QFont& font, bool romanised)
{
    QImage atlas(AtlasColumns * CellWidth * scale, 2 * AtlasFaceRows * CellHeight * scale,
                 QImage::Format_RGB32);
    for (int f = 0; f < int(FaceTable.size()); ++f) {
        const TGlyphs glyphs = PlaceGlyphs(FaceTable[f], scale, font, romanised);
        DrawCell(atlas, f, false, style, scale, glyphs);
        DrawCell(atlas, f, true, style, scale, glyphs);
    }
    return ToExactIndexed8(atlas);
}
