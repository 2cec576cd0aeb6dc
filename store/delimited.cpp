// Field splitting of stored score records and field joining for the export.
#include "store/delimited.h"

#include "store/quote_field.h"
#include "store/utf8.h"

namespace {

bool IsBlank(char32_t code)
{
    return code >= 1 && code <= 32;
}

// Walks a text character by character. The text ends at its first zero byte,
// as a stored string value does.
class TCursor {
public:
    explicit TCursor(std::string_view text) : m_text(text.substr(0, text.find('\0'))) {}

    bool AtEnd() const { return m_position >= m_text.size(); }
    char32_t Code() const { return Current().Code; }
    bool IsLast() const { return m_position + Current().Length == m_text.size(); }
    std::string_view CurrentBytes() const { return m_text.substr(m_position, Current().Length); }
    std::size_t Position() const { return m_position; }
    std::string_view Slice(std::size_t from) const
    {
        return m_text.substr(from, m_position - from);
    }
    void Next() { m_position += Current().Length; }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Code())) {
            Next();
        }
    }

private:
    TUtf8Char Current() const { return DecodeUtf8(m_text, m_position); }

    std::string_view m_text;
    std::size_t m_position = 0;
};

// A quoted field whose closing quote is missing runs to the end of the text.
std::string ReadQuoted(TCursor& cursor, char32_t quote)
{
    std::string field;
    cursor.Next();
    while (!cursor.AtEnd()) {
        if (cursor.Code() == quote) {
            cursor.Next();
            if (cursor.AtEnd() || cursor.Code() != quote) {
                break;
            }
        }
        field += cursor.CurrentBytes();
        cursor.Next();
    }
    return field;
}

std::string ReadUnquoted(TCursor& cursor, char32_t separator)
{
    const std::size_t start = cursor.Position();
    while (!cursor.AtEnd() && cursor.Code() > 32 && cursor.Code() != separator) {
        cursor.Next();
    }
    return std::string(cursor.Slice(start));
}

bool NeedsQuotes(std::string_view field, char32_t separator, char32_t quote)
{
    for (std::size_t i = 0; i < field.size();) {
        const TUtf8Char c = DecodeUtf8(field, i);
        if (IsBlank(c.Code) || c.Code == quote || c.Code == separator) {
            return true;
        }
        i += c.Length;
    }
    return false;
}

} // namespace

std::string QuoteField(std::string_view field, char32_t quote)
{
    const std::string quoteText = EncodeUtf8(quote);
    std::string out = quoteText;
    for (std::size_t i = 0; i < field.size();) {
        const TUtf8Char c = DecodeUtf8(field, i);
        out += field.substr(i, c.Length);
        if (c.Code == quote) {
            out += quoteText;
        }
        i += c.Length;
    }
    return out + quoteText;
}

std::vector<std::string> SplitDelimited(std::string_view text, char32_t separator, char32_t quote)
{
    std::vector<std::string> fields;
    TCursor cursor(text);
    cursor.SkipBlanks();
    while (!cursor.AtEnd()) {
        fields.push_back(cursor.Code() == quote ? ReadQuoted(cursor, quote)
                                                : ReadUnquoted(cursor, separator));
        cursor.SkipBlanks();
        if (!cursor.AtEnd() && cursor.Code() == separator) {
            if (cursor.IsLast()) {
                fields.emplace_back();
            }
            cursor.Next();
            cursor.SkipBlanks();
        }
    }
    return fields;
}

std::string JoinDelimited(const std::vector<std::string>& fields, char32_t separator,
                          char32_t quote)
{
    if (fields.size() == 1 && fields.front().empty()) {
        return EncodeUtf8(quote) + EncodeUtf8(quote);
    }
    const std::string separatorText = EncodeUtf8(separator);
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += separatorText;
        }
        out += NeedsQuotes(fields[i], separator, quote) ? QuoteField(fields[i], quote) : fields[i];
    }
    return out;
}
