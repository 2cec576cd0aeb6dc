// Draws the strip of six seamless 32 x 32 background patterns.
#pragma once

#include <QImage>

// 192 x 32 logical pixels at the given scale, 24-bit colour.
QImage DrawPatternStrip(int scale);
