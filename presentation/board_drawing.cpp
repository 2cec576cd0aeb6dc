// Board drawing: plain opaque rectangle copies from the image store onto the
// board image, at the image's own scale (1, or 2 on high-density screens).
#include "presentation/board_drawing.h"

#include <algorithm>
#include <cstring>

#include <QPainter>

#include "board/placement.h"
#include "board/tile_array.h"
#include "presentation/image_store.h"

namespace {

constexpr int Layers = 7;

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

// Copies `from` (device pixels of source) to device pixel `to` of target,
// every pixel replaced, cut at the target's edges.
void CopyOpaque(const QImage& source, QRect from, QImage& target, QPoint to)
{
    QRect dest(to, from.size());
    const QRect clipped = dest.intersected(target.rect());
    if (clipped.isEmpty()) {
        return;
    }
    from.translate(clipped.topLeft() - dest.topLeft());
    from.setSize(clipped.size());
    if (CanCopyRows(source, target)) {
        // RGB32 pixels carry alpha 255, so they are valid ARGB pixels as they are.
        const auto bytes = std::size_t(clipped.width()) * 4;
        for (int row = 0; row < clipped.height(); ++row) {
            const uchar* in = source.constScanLine(from.top() + row) + from.left() * 4;
            uchar* out = target.scanLine(clipped.top() + row) + clipped.left() * 4;
            std::memcpy(out, in, bytes);
        }
        return;
    }
    const qreal dpr = target.devicePixelRatio();
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(clipped.left() / dpr, clipped.top() / dpr, clipped.width() / dpr,
                             clipped.height() / dpr),
                      source, QRectF(from));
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
    const int side = PatternSize * scale;
    const QRect source(b * side, 0, side, side);
    const QImage& strip = images.BackgroundImage(scale);
    const int width = target.width() / scale;
    const int height = target.height() / scale;
    for (int c = 0; c <= width / PatternSize; ++c) {
        for (int r = 0; r <= height / PatternSize; ++r) {
            CopyOpaque(strip, source, target, QPoint(c * side, r * side));
        }
    }
}

void DrawTile(const TTileClass& tile, int style, int left, int top, QImage& target,
              const TImageForm& images)
{
    if (style != 0 && style != 1) {
        return;
    }
    const int scale = ScaleOf(target);
    const int face = tile.Face();
    const int column = face % AtlasColumns;
    const int row = face / AtlasColumns + (tile.Selected || tile.Hinted ? 2 : 0);
    const QImage& atlas = style == 0 ? images.TileAtlas1(scale) : images.TileAtlas2(scale);
    const QRect source(column * TileWidth * scale, row * TileHeight * scale, TileWidth * scale,
                       TileHeight * scale);
    CopyOpaque(atlas, source, target, QPoint(left * scale, top * scale));
}

void DrawBoard(QImage& target, const TTileArray& tiles, int faceStyle, int backgroundIndex,
               const TImageForm& images)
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
                DrawTile(tile, faceStyle, TileLeft(tile), TileTop(tile), target, images);
            }
        }
    }
}
