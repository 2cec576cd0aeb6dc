// The two-tone edge that lets an icon read on light and dark tool bars alike.
#pragma once

#include <QImage>

// A copy whose shape (the pixels at least half covered) has its outermost
// point darkened where it does not stand out from a light tool bar, and a
// light point laid around it, a point being `scale` pixels. On a light bar
// the dark edge stands out, on a dark bar the light one. The icon must leave
// a free point at its borders.
QImage Outlined(const QImage& icon, int scale);
