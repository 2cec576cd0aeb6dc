// The game's pictures, loaded once at start-up and served read-only: the two
// tile atlases, the background pattern strip, the action icons, the dialog
// button glyphs and the program icon, each at scale 1 and drawn anew at scale 2
// for high-density screens.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "board/tile_geometry.h"
#include "presentation/asset_names.h"

inline constexpr int PatternSize = 32;
inline constexpr int PatternCount = 6;
inline constexpr int ActionIconCount = 27;

// Indexes into the action icons (ImageList1).
enum class TActionGlyph {
    Hint = 0,
    Shuffle = 2,
    Exit = 9,
    Options = 11,
    Undo = 15,
    NewGame = 19,
    Help = 21,
    About = 23,
    Scores = 25,
};

enum class TButtonGlyph { Tick, Cross, Apply, Export };

class TImageForm {
public:
    // Loads every picture from the compiled-in resources. Throws
    // std::runtime_error naming the picture when one cannot be loaded.
    static std::unique_ptr<TImageForm> Load();

    // Style 0 or 1; the atlas cell of face f in the normal look is at
    // (40 * (f % 23), 56 * (f / 23)), the highlighted look 112 pixels lower.
    // Opaque Format_RGB32 pictures, ready for plain copies. Each atlas is
    // decoded when first asked for: a game draws with one style, and only
    // Options shows the other.
    const QImage& TileAtlas1() const { return TileAtlas(0, 1); }
    const QImage& TileAtlas2() const { return TileAtlas(1, 1); }
    // The six 32 x 32 patterns side by side.
    const QImage& BackgroundImage() const { return m_normal.Patterns; }

    // The same pictures for scale 2 (twice the pixels, devicePixelRatio 2), for
    // drawing on a surface of devicePixelRatio 2. Scale 1, or a store made
    // without high-density pictures, gives the pictures above. The scale-2
    // atlases and patterns are most of the pictures' memory and only a dense
    // screen draws with them, so the first call for scale 2 loads them; should
    // that fail, scale 2 quietly gives the pictures above from then on.
    const QImage& TileAtlas1(int scale) const { return TileAtlas(0, scale); }
    const QImage& TileAtlas2(int scale) const { return TileAtlas(1, scale); }
    const QImage& BackgroundImage(int scale) const { return ForScale(scale).Patterns; }
    // Whether the atlas of style 0 or 1 at scale 1 or 2 has been decoded yet.
    bool HasDecodedTileAtlas(int style, int scale = 1) const;
    bool HasHighDensity() const { return m_hasDense; }
    // The atlas of style 0 or 1 without romanisation, the same cells otherwise;
    // decoded on first use. A store without them serves the atlas with it.
    const QImage& PlainTileAtlas(int style, int scale = 1) const;
    // The speaker tile of Sound pairs in style 0 or 1: its normal look above
    // its highlighted look, 40 x 112; decoded on first use. Null in a store
    // made without it (tests).
    const QImage& SpeakerTile(int style, int scale = 1) const;
    // Whether a call for scale 2 has loaded the dense patterns yet (the dense
    // atlases follow, each on its first use).
    bool HasLoadedDenseBoardPictures() const { return m_denseBoardLoaded; }

    QIcon ActionIcon(TActionGlyph glyph) const;
    QIcon ActionIcon(int index) const;
    // Normal and greyed images, for enabled and disabled buttons.
    QIcon ButtonGlyph(TButtonGlyph glyph) const;
    // The program icon in the sizes a window's decoration and task bar use;
    // launchers take the larger ones from the installed icon theme.
    QIcon MainIcon() const;
    // The 32 x 32 picture of the program icon (64 x 64 at devicePixelRatio 2 for scale 2).
    QPixmap MainIconPixmap(int scale = 1) const;

    // A store of just these three pictures (scale 1), for tests.
    TImageForm(QImage tileAtlas1, QImage tileAtlas2, QImage patterns);
    // The same with the two plain atlases too.
    TImageForm(QImage tileAtlas1, QImage tileAtlas2, QImage patterns, QImage plainAtlas1,
               QImage plainAtlas2);

private:
    struct TPictures {
        std::array<QImage, 2> TileAtlases; // style 0 and 1, decoded on first use
        QImage Patterns;
        QImage ActionIcons; // 27 icons of 16 x 16 side by side
        std::array<QImage, ButtonGlyphCount> ButtonGlyphs;
        QImage MainIcon;
    };

    TImageForm() = default;
    const TPictures& ForScale(int scale) const
    {
        if (scale != 2 || !m_hasDense) {
            return m_normal;
        }
        EnsureDenseBoardPictures();
        return m_hasDense ? m_dense : m_normal;
    }
    void EnsureDenseBoardPictures() const;
    const QImage& TileAtlas(int style, int scale) const;

    // The cached pictures belong to this store and change nothing a caller
    // can see but memory, hence mutable behind const accessors.
    mutable TPictures m_normal;
    // Whether the atlases come from the resources (else a test gave them).
    bool m_atlasesInResources = false;
    // The icons and glyphs at scale 2 are loaded with the rest; the board
    // pictures of this set are filled in by EnsureDenseBoardPictures and
    // TileAtlas.
    mutable TPictures m_dense;
    mutable bool m_hasDense = false;
    mutable bool m_denseBoardLoaded = false;
    std::vector<QImage> m_programIcons;
    bool m_hasPlain = false;
    mutable std::array<QImage, 4> m_plainAtlases; // style 0 and 1 at scale 1, then at scale 2
    bool m_hasSpeakers = false;
    mutable std::array<QImage, 4> m_speakerTiles; // as the plain atlases
};
