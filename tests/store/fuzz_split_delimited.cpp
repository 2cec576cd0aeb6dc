// Fuzzes field splitting: no input crashes it, and joining then splitting gives
// back every list of fields that holds no zero byte, for any separator and quote
// that are distinct characters above code 32.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

#include "store/delimited.h"

namespace {

char32_t ConsumeCharacter(FuzzedDataProvider& data)
{
    const auto code = data.ConsumeIntegralInRange<char32_t>(33, 0x10FFFF);
    return code >= 0xD800 && code <= 0xDFFF ? U'#' : code;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const bool scoreCharacters = data.ConsumeBool();
    char32_t separator = scoreCharacters ? ScoreSeparator : ConsumeCharacter(data);
    char32_t quote = scoreCharacters ? ScoreQuote : ConsumeCharacter(data);
    if (quote == separator) {
        quote = separator == U'"' ? U'\'' : U'"';
    }

    std::vector<std::string> fields(data.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (std::string& field : fields) {
        field = data.ConsumeRandomLengthString(64);
        field.erase(std::remove(field.begin(), field.end(), '\0'), field.end());
    }
    const std::string rest = data.ConsumeRemainingBytesAsString();
    SplitDelimited(rest, separator, quote);

    if (SplitDelimited(JoinDelimited(fields, separator, quote), separator, quote) != fields) {
        std::abort();
    }
    return 0;
}
