// Draws the dialog button glyphs: a normal and a greyed 16 x 16 image side by side.
#pragma once

#include <QFont>
#include <QImage>

#include "presentation/asset_names.h"

QImage DrawButtonGlyph(int glyph, int scale, const QFont& font);
