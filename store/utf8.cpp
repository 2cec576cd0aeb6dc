// Strict UTF-8 decoding (no overlong forms, no surrogates) and encoding.
#include "store/utf8.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}

struct TLeadInfo {
    std::size_t Length;
    char32_t Bits;
    char32_t Minimum;
};

TLeadInfo LeadInfo(unsigned char byte)
{
    if (byte >= 0xC2U && byte <= 0xDFU) {
        return {2, byte & 0x1FU, 0x80};
    }
    if ((byte & 0xF0U) == 0xE0U) {
        return {3, byte & 0x0FU, 0x800};
    }
    if (byte >= 0xF0U && byte <= 0xF4U) {
        return {4, byte & 0x07U, 0x10000};
    }
    return {0, 0, 0};
}

} // namespace

TUtf8Char DecodeUtf8(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80U) {
        return {lead, 1};
    }
    const TUtf8Char invalid{InvalidUtf8Base + lead, 1};
    const TLeadInfo info = LeadInfo(lead);
    if (info.Length == 0 || position + info.Length > text.size()) {
        return invalid;
    }
    char32_t code = info.Bits;
    for (std::size_t i = 1; i < info.Length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!IsContinuation(byte)) {
            return invalid;
        }
        code = (code << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < info.Minimum || code > 0x10FFFF || surrogate) {
        return invalid;
    }
    return {code, info.Length};
}

std::string EncodeUtf8(char32_t code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0U | (code >> 6U));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0U | (code >> 12U));
        out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (code >> 18U));
        out += static_cast<char>(0x80U | ((code >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    }
    return out;
}
