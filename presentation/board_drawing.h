// Painting the board image: the chosen pattern over the whole image, then
// every present tile, layer by layer, as an opaque copy of its atlas cell.
// Positions are logical pixels; on an image of devicePixelRatio 2 (twice the
// pixels) the scale-2 pictures are copied at twice the position.
#pragma once

#include <bitset>

#include <QImage>

#include "board/tile.h"

class TImageForm;
class TTileArray;
class TTileClass;

// Which tiles show their romanisation; the values are those stored as `romaji`.
enum class TRomajiMode { Never = 0, SelectedTileOnly = 1, Always = 2, UntilLearned = 3 };

// The faces the learner knows (kana_mastery), by face number.
using TKnownFaces = std::bitset<FaceCount>;

// Whether this tile is drawn with its romanisation: every tile in Always, only
// the selected tile in SelectedTileOnly (a hinted tile stays plain), none in
// Never, and in UntilLearned every tile whose kana is not known yet.
bool ShowsRomaji(const TTileClass& tile, TRomajiMode mode, const TKnownFaces& known = {});

// A 656 x 494 logical board image at scale 1 or 2, in the format the copies
// are fastest into.
QImage NewBoardImage(int scale = 1);

// Repeats pattern backgroundIndex (0..5; anything else paints pattern 0) from
// the image's top-left corner, wiping out everything drawn before.
void PaintBackground(QImage& target, const TImageForm& images, int backgroundIndex);

// Pattern backgroundIndex (0..5; anything else pattern 0) alone, at scale 1 or 2.
QImage PatternCell(const TImageForm& images, int backgroundIndex, int scale);

// Copies the tile's cell (highlighted when Selected or Hinted) of atlas
// style 0 or 1 to (left, top), from the plain atlas when the mode hides the
// tile's romanisation; any other style copies nothing.
void DrawTile(const TTileClass& tile, int style, int left, int top, QImage& target,
              const TImageForm& images, TRomajiMode mode = TRomajiMode::Always,
              const TKnownFaces& known = {});

// The word "Paused" in the middle of the board image, on a dark panel, so
// that a paused game says why its board has gone.
void DrawPausedNotice(QImage& target);

// PaintBackground, then layers 0..6, tile numbers 184 down to 1 in each.
// Reads the tiles only: the caller brings the board analysis up to date first.
void DrawBoard(QImage& target, const TTileArray& tiles, int faceStyle, int backgroundIndex,
               const TImageForm& images, TRomajiMode mode = TRomajiMode::Always,
               const TKnownFaces& known = {});
