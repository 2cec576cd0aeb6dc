// The game's pictures, loaded once at start-up and served read-only: the two
// tile atlases, the background pattern strip, the action icons, the dialog
// button glyphs and the program icon.
#pragma once

#include <memory>

#include <QIcon>
#include <QImage>
#include <QPixmap>

inline constexpr int AtlasColumns = 23;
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
    const QImage& TileAtlas1() const { return m_tileAtlas1; }
    const QImage& TileAtlas2() const { return m_tileAtlas2; }
    // The six 32 x 32 patterns side by side.
    const QImage& BackgroundImage() const { return m_patterns; }

    QIcon ActionIcon(TActionGlyph glyph) const;
    QIcon ActionIcon(int index) const;
    // Normal and greyed images, for enabled and disabled buttons.
    QIcon ButtonGlyph(TButtonGlyph glyph) const;
    QIcon MainIcon() const;
    QPixmap MainIconPixmap() const;

    TImageForm(QImage tileAtlas1, QImage tileAtlas2, QImage patterns);

private:
    QImage m_tileAtlas1;
    QImage m_tileAtlas2;
    QImage m_patterns;
    QImage m_actionIcons;  // 27 icons of 16 x 16 side by side
    QImage m_buttonGlyphs[4];
    QImage m_mainIcon;
};
