// Splitting a stored score record into its fields, and joining fields into one
// line of the export. Texts are UTF-8; separators and quotes are characters,
// never bytes of a multi-byte character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr char32_t ScoreQuote = U'\u00A0';     // no-break space
inline constexpr char32_t ScoreSeparator = U'\u00AA'; // feminine ordinal indicator

std::vector<std::string> SplitDelimited(std::string_view text, char32_t separator, char32_t quote);
std::string JoinDelimited(const std::vector<std::string>& fields, char32_t separator,
                          char32_t quote);
