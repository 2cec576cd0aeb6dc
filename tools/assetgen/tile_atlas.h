// Draws the tile atlases: 23 x 4 cells of one tile each, normal look in rows
// 0..1 and highlighted look in rows 2..3, with or without the romanisation.
#pragma once

#include <QFont>
#include <QImage>

// Style 0 (flat dark-blue characters on vowel colours) or 1 (embossed vowel-
// coloured characters on dark wine), at scale 1 or 2; returns an 8-bit
// indexed picture of 920 x 224 logical pixels. Without romanisation its place
// stays in the face colour and every other pixel is as with it.
QImage DrawTileAtlas(int style, int scale, const QFont& font, bool romanised = true);

// The speaker tile of Sound pairs in style 0 or 1 at scale 1 or 2: one cell of
// 40 x 56 logical pixels in the normal look above one in the highlighted look,
// framed as every tile, its face area in a colour no vowel has, so that it
// tells nothing of its kana.
QImage DrawSpeakerTile(int style, int scale);
