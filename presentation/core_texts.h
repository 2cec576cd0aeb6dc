// The texts the game's rules and store give in English (plain C++ with no Qt),
// shown in the player's language. English texts pass through unchanged.
#pragma once

#include <string>

#include <QString>

// The text in the player's language: each line that is one of the rules' or the
// store's known texts is translated, its variable parts (numbers, files,
// reasons) kept, a known reason translated too; any other line is shown as it is.
QString CoreText(const std::string& text);

// A map's name as Options and Scores show it ("Babel" ... "Pyramid"); a name
// that is no map's is shown as it is.
QString MapNameText(const QString& name);
