// The names of the picture files under assets/ and the program icon sizes.
// The asset generator writes these files, the image store loads them, and a
// test checks that assets/CMakeLists.txt (resources, packaging) lists the same.
#pragma once

#include <array>

inline constexpr int ButtonGlyphCount = 4;

inline constexpr const char* TileAtlasNames[2] = {"tile_atlas1", "tile_atlas2"};
// The same atlases without romanisation.
inline constexpr const char* PlainTileAtlasNames[2] = {"tile_atlas1_plain", "tile_atlas2_plain"};
// The speaker tile of Sound pairs, per style: normal look above highlighted.
inline constexpr const char* SpeakerTileNames[2] = {"speaker_tile1", "speaker_tile2"};
inline constexpr const char* PatternsName = "patterns";
inline constexpr const char* ActionIconsName = "action_icons";
// In the order of TButtonGlyph: Tick, Cross, Apply, Export.
inline constexpr const char* ButtonGlyphNames[ButtonGlyphCount] = {"glyph_tick", "glyph_cross",
                                                                   "glyph_apply", "glyph_export"};
inline constexpr const char* MainIconName = "main_icon";

// Every picture drawn at scale 1 as "<name>.png" and at scale 2 as "<name>@2x.png".
inline constexpr std::array<const char*, 13> ScaledPictureNames = {
    TileAtlasNames[0],   TileAtlasNames[1],   PlainTileAtlasNames[0], PlainTileAtlasNames[1],
    PatternsName,        ActionIconsName,     ButtonGlyphNames[0],    ButtonGlyphNames[1],
    ButtonGlyphNames[2], ButtonGlyphNames[3], MainIconName,           SpeakerTileNames[0],
    SpeakerTileNames[1]};

// The program icon, drawn once per size as "icons/velumi-<size>.png".
inline constexpr std::array<int, 6> ProgramIconSizes = {16, 32, 48, 64, 128, 256};
inline constexpr const char* ProgramIconPattern = "icons/velumi-%1.png";
// The largest size the windows carry: the window system copies every size it
// is given, and launchers take the larger ones from the installed theme.
inline constexpr int WindowIconLargestSize = 64;
