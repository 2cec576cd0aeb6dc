// Enclosing one field in quote characters, doubling every quote inside it.
#pragma once

#include <string>
#include <string_view>

std::string QuoteField(std::string_view field, char32_t quote);
