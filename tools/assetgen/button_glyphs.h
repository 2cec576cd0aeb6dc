// Draws the dialog button glyphs: a normal and a greyed 16 x 16 image side by side.
#pragma once

#include <QFont>
#include <QImage>

inline constexpr int ButtonGlyphCount = 4;
// File names in the order of TButtonGlyph: Tick, Cross, Apply, Export.
inline constexpr const char* ButtonGlyphNames[ButtonGlyphCount] = {"glyph_tick", "glyph_cross",
                                                                   "glyph_apply", "glyph_export"};

QImage DrawButtonGlyph(int glyph, int scale, const QFont& font);
