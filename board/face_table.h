// The 46 tile faces in atlas cell order: character, romanisation and vowel
// group. The asset generator draws from it; anything that names a face reads it.
// Beside them, the other spellings typed for a face.
#pragma once

#include <array>

#include "board/tile.h"

enum class TVowel { A, I, U, E, O };

struct TFaceEntry {
    const char* Character; // UTF-8
    const char* Romanisation;
    TVowel Vowel; // the vowel that ends the romanisation; ん joins the o group
};

inline constexpr std::array<TFaceEntry, FaceCount> FaceTable{{
    {"あ", "a", TVowel::A},   {"い", "i", TVowel::I},   {"え", "e", TVowel::E},
    {"お", "o", TVowel::O},   {"か", "ka", TVowel::A},  {"き", "ki", TVowel::I},
    {"す", "su", TVowel::U},  {"け", "ke", TVowel::E},  {"さ", "sa", TVowel::A},
    {"し", "shi", TVowel::I}, {"つ", "tsu", TVowel::U}, {"て", "te", TVowel::E},
    {"に", "ni", TVowel::I},  {"と", "to", TVowel::O},  {"ふ", "fu", TVowel::U},
    {"ほ", "ho", TVowel::O},  {"む", "mu", TVowel::U},  {"め", "me", TVowel::E},
    {"も", "mo", TVowel::O},  {"や", "ya", TVowel::A},  {"れ", "re", TVowel::E},
    {"を", "wo", TVowel::O},  {"わ", "wa", TVowel::A},  {"こ", "ko", TVowel::O},
    {"ね", "ne", TVowel::E},  {"の", "no", TVowel::O},  {"う", "u", TVowel::U},
    {"く", "ku", TVowel::U},  {"せ", "se", TVowel::E},  {"そ", "so", TVowel::O},
    {"た", "ta", TVowel::A},  {"ち", "chi", TVowel::I}, {"は", "ha", TVowel::A},
    {"ひ", "hi", TVowel::I},  {"な", "na", TVowel::A},  {"ぬ", "nu", TVowel::U},
    {"へ", "he", TVowel::E},  {"ま", "ma", TVowel::A},  {"み", "mi", TVowel::I},
    {"ゆ", "yu", TVowel::U},  {"よ", "yo", TVowel::O},  {"ら", "ra", TVowel::A},
    {"り", "ri", TVowel::I},  {"る", "ru", TVowel::U},  {"ろ", "ro", TVowel::O},
    {"ん", "n", TVowel::O},
}};

// Spellings a player may type for a face besides the one on its tile (Hepburn):
// those of Kunrei-shiki and Nihon-shiki, as Japanese input methods take them,
// and "nn" for ん, since a lone "n" may still begin "na" and the like.
// Kunrei-shiki's "o" for を is left out: it is お.
struct TOtherSpelling {
    const char* Typed;
    const char* Romanisation; // as on the tile
};

inline constexpr std::array<TOtherSpelling, 5> OtherSpellings{{
    {"si", "shi"},
    {"ti", "chi"},
    {"tu", "tsu"},
    {"hu", "fu"},
    {"nn", "n"},
}};
