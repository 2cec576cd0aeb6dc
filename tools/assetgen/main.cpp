// velumi_assetgen: draws every picture of the game into the given folder
// (normally assets/), at scale 1 and as @2x for high-density screens.
#include <exception>
#include <iostream>

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include "action_icons.h"
#include "button_glyphs.h"
#include "gen_util.h"
#include "patterns.h"
#include "presentation/asset_names.h"
#include "program_icon.h"
#include "tile_atlas.h"

namespace {

constexpr const char* FontPath = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";

QFont LoadFont()
{
    const int id = QFontDatabase::addApplicationFont(FontPath);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        throw std::runtime_error(std::string("cannot load the font ") + FontPath +
                                 " (package fonts-ipaexfont-gothic)");
    }
    QFont font(families.first());
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QString Suffix(int scale)
{
    return scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
}

void WriteAll(const QDir& out, const QFont& font)
{
    for (int scale : {1, 2}) {
        const QString s = Suffix(scale);
        for (int style = 0; style < 2; ++style) {
            SavePng(DrawTileAtlas(style, scale, font),
                    out.filePath(QString(TileAtlasNames[style]) + s + ".png"));
            SavePng(DrawTileAtlas(style, scale, font, false),
                    out.filePath(QString(PlainTileAtlasNames[style]) + s + ".png"));
            SavePng(DrawSpeakerTile(style, scale),
                    out.filePath(QString(SpeakerTileNames[style]) + s + ".png"));
        }
        SavePng(DrawPatternStrip(scale), out.filePath(QString(PatternsName) + s + ".png"));
        SavePng(DrawActionIcons(scale, font), out.filePath(QString(ActionIconsName) + s + ".png"));
        for (int g = 0; g < ButtonGlyphCount; ++g) {
            SavePng(DrawButtonGlyph(g, scale, font),
                    out.filePath(QString(ButtonGlyphNames[g]) + s + ".png"));
        }
        SavePng(DrawProgramIcon(32 * scale, font),
                out.filePath(QString(MainIconName) + s + ".png"));
    }
    out.mkpath("icons");
    for (int size : ProgramIconSizes) {
        SavePng(DrawProgramIcon(size, font), out.filePath(QString(ProgramIconPattern).arg(size)));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: velumi_assetgen <output folder>\n";
        return 2;
    }
    try {
        const QDir out(QString::fromLocal8Bit(argv[1]));
        if (!out.exists()) {
            throw std::runtime_error(std::string("no such folder: ") + argv[1]);
        }
        WriteAll(out, LoadFont());
    } catch (const std::exception& error) {
        std::cerr << "velumi_assetgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
