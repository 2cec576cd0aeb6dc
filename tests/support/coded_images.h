// Pictures whose every pixel tells where it came from, so that a copy from
// the wrong picture or the wrong place shows in a pixel comparison.
#pragma once

#include <QImage>

#include "presentation/image_store.h"

// Each pixel encodes its own position and the picture's tag.
inline QImage CodedImage(int width, int height, int tag)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x & 0xff, y, (x >> 8) | tag));
        }
    }
    return image;
}

// An image store of coded pictures: the two tile atlases and the patterns,
// and when asked the two atlases without romanisation.
inline TImageForm CodedStore(bool withPlainAtlases = false)
{
    if (withPlainAtlases) {
        return TImageForm(CodedImage(920, 224, 0x10), CodedImage(920, 224, 0x20),
                          CodedImage(192, 32, 0x40), CodedImage(920, 224, 0x50),
                          CodedImage(920, 224, 0x60));
    }
    return TImageForm(CodedImage(920, 224, 0x10), CodedImage(920, 224, 0x20),
                      CodedImage(192, 32, 0x40));
}
