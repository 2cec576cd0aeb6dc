// Stepping through UTF-8 text one character at a time, and encoding one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One character of a text: its code point and how many bytes it takes. A byte
// that does not start a well-formed sequence is one character of its own, with
// a code above every Unicode code point, so it never equals a quote or separator.
struct TUtf8Char {
    char32_t Code;
    std::size_t Length;
};

inline constexpr char32_t InvalidUtf8Base = 0x110000;

TUtf8Char DecodeUtf8(std::string_view text, std::size_t position);
std::string EncodeUtf8(char32_t code);
