// Board drawing: plain opaque rectangle copies from the image store onto the
// board image, at the image's own scale (1, or 2 on high-density screens).
#include "presentation/board_drawing.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include "board/placement.h"
#include "board/tile_array.h"
#include "presentation/image_store.h"

namespace {

constexpr int Layers = 7;
constexpr int PausedTextPixels = 40;
constexpr QSize PausedPanel(240, 80);

int ScaleOf(const QImage& target)
{
    return target.devicePixelRatio() > 1.5 ? 2 : 1;
}

bool CanCopyRows(const QImage& source, const QImage& target)
{
    const QImage::Format f = target.format();
    return source.format() == QImage::Format_RGB32 &&
           (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
            f == QImage::Format_ARGB32_Premultiplied);
}

// Copies the logical rectangle `from` of source to logical point `to` of
// target, every pixel replaced, cut at the edges of both pictures. A source of
// another density than the target is scaled to it.
void CopyOpaque(const QImage& source, const QRect& from, QImage& target, QPoint to)
{
    const int sourceScale = ScaleOf(source);
    const int targetScale = ScaleOf(target);
    if (sourceScale != targetScale || !CanCopyRows(source, target)) {
        // The painter works in the target's logical pixels and cuts the source
        // rectangle at the source's edges itself.
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(to, from.size()), source,
                          QRect(from.topLeft() * sourceScale, from.size() * sourceScale));
        return;
    }
    const QRect in(from.topLeft() * sourceScale, from.size() * sourceScale);
    const QPoint shift = to * targetScale - in.topLeft();
    // Only pixels that exist in both pictures are copied.
    const QRect clipped =
        in.intersected(source.rect()).intersected(target.rect().translated(-shift));
    if (clipped.isEmpty()) {
        return;
    }
    // RGB32 pixels carry alpha 255, so they are valid ARGB pixels as they are.
    const auto bytes = std::size_t(clipped.width()) * 4;
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        const uchar* pixels = source.constScanLine(row) + clipped.left() * 4;
        uchar* out = target.scanLine(row + shift.y()) + (clipped.left() + shift.x()) * 4;
        std::memcpy(out, pixels, bytes);
    }
}

} // namespace

QImage NewBoardImage(int scale)
{
    QImage image(BoardImageWidth * scale, BoardImageHeight * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

void PaintBackground(QImage& target, const TImageForm& images, int backgroundIndex)
{
    const int scale = ScaleOf(target);
    const int b = backgroundIndex >= 0 && backgroundIndex < PatternCount ? backgroundIndex : 0;
    const QRect source(b * PatternSize, 0, PatternSize, PatternSize);
    const QImage& strip = images.BackgroundImage(scale);
    const int width = target.width() / scale;
    const int height = target.height() / scale;
    for (int c = 0; c <= width / PatternSize; ++c) {
        for (int r = 0; r <= height / PatternSize; ++r) {
            CopyOpaque(strip, source, target, QPoint(c * PatternSize, r * PatternSize));
        }
    }
}

QImage PatternCell(const TImageForm& images, int backgroundIndex, int scale)
{
    const int s = scale == 2 ? 2 : 1;
    const int b = backgroundIndex >= 0 && backgroundIndex < PatternCount ? backgroundIndex : 0;
    QImage cell =
        images.BackgroundImage(s).copy(b * PatternSize * s, 0, PatternSize * s, PatternSize * s);
    cell.setDevicePixelRatio(s);
    return cell;
}

bool ShowsRomaji(const TTileClass& tile, TRomajiMode mode, const TKnownFaces& known)
{
    // A kana tile of Sound pairs asks for its sound: never romanised.
    if (tile.Kind == TTileKind::Kana) {
        return false;
    }
    switch (mode) {
    case TRomajiMode::Never:
        return false;
    case TRomajiMode::SelectedTileOnly:
        return tile.Selected;
    case TRomajiMode::UntilLearned:
        return !known.test(tile.Face());
    case TRomajiMode::Always:
        break;
    }
    return true;
}

void DrawTile(const TTileClass& tile, int style, int left, int top, QImage& target,
              const TImageForm& images, TRomajiMode mode, const TKnownFaces& known)
{
    if (style != 0 && style != 1) {
        return;
    }
    const int scale = ScaleOf(target);
    const bool lit = tile.Selected || tile.Hinted;
    if (tile.Kind == TTileKind::Speaker) {
        const QImage& speaker = images.SpeakerTile(style, scale);
        if (!speaker.isNull()) {
            const QRect source(0, lit ? TileHeight : 0, TileWidth, TileHeight);
            CopyOpaque(speaker, source, target, QPoint(left, top));
            return;
        }
    }
    const int face = tile.Face();
    const int column = face % AtlasColumns;
    const int row = face / AtlasColumns + (lit ? AtlasFaceRows : 0);
    const QImage& atlas = !ShowsRomaji(tile, mode, known) ? images.PlainTileAtlas(style, scale)
                          : style == 0                    ? images.TileAtlas1(scale)
                                                          : images.TileAtlas2(scale);
    const QRect source(column * TileWidth, row * TileHeight, TileWidth, TileHeight);
    CopyOpaque(atlas, source, target, QPoint(left, top));
}

void DrawBoard(QImage& target, const TTileArray& tiles, int faceStyle, int backgroundIndex,
               const TImageForm& images, TRomajiMode mode, const TKnownFaces& known)
{
    PaintBackground(target, images, backgroundIndex);
    if (faceStyle != 0 && faceStyle != 1) {
        return;
    }
    for (int z = 0; z < Layers; ++z) {
        // The array runs in ascending tile number; walk it backwards, 184 down to 1.
        for (auto it = tiles.end(); it != tiles.begin();) {
            const TTileClass& tile = *--it;
            if (tile.Z == z && tile.Present) {
                DrawTile(tile, faceStyle, TileLeft(tile), TileTop(tile), target, images, mode,
                         known);
            }
        }
    }
}

void DrawPausedNotice(QImage& target)
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect board(0, 0, BoardImageWidth, BoardImageHeight);
    QRect panel(QPoint(0, 0), PausedPanel);
    panel.moveCenter(board.center());
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2));
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawRoundedRect(panel, 12, 12);
    QFont font = painter.font();
    font.setPixelSize(PausedTextPixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(panel, Qt::AlignCenter,
                     QCoreApplication::translate("TBoardDrawing", "Paused"));
}
