// Building a score record and the local date-time text of its first field.
#include "store/score_record.h"

#include <array>
#include <clocale>
#include <ctime>
#include <locale.h>
#include <memory>
#include <type_traits>
#include <wchar.h>

#include "store/delimited.h"
#include "store/quote_field.h"
#include "store/utf8.h"

namespace {

struct TLocaleFree {
    void operator()(locale_t locale) const { freelocale(locale); }
};
using TLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, TLocaleFree>;

// The user's time formats whatever the process locale is; C when they are unusable.
TLocale UserTimeLocale()
{
    locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        locale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
    }
    return TLocale(locale);
}

// Wide formatting gives code points whatever the locale's character set is.
std::string FormatTime(const wchar_t* format, const std::tm& local, locale_t locale)
{
    std::array<wchar_t, 256> buffer{};
    const std::size_t length = wcsftime_l(buffer.data(), buffer.size(), format, &local, locale);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += EncodeUtf8(static_cast<char32_t>(buffer[i]));
    }
    return text;
}

} // namespace

std::string LocalDateTimeText(std::chrono::system_clock::time_point moment)
{
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    tzset();
    std::tm local{};
    localtime_r(&time, &local);
    const TLocale locale = UserTimeLocale();
    std::string text = FormatTime(L"%x", local, locale.get());
    if (local.tm_hour != 0 || local.tm_min != 0 || local.tm_sec != 0) {
        text += ' ' + FormatTime(L"%X", local, locale.get());
    }
    return text;
}

// Quotes inside a field are doubled so that every field reads back exactly.
std::string BuildScoreRecord(const std::string& dateTime, const std::string& playerName,
                             const std::string& scoreText, std::int32_t hints,
                             const std::string& mapName)
{
    const std::array<std::string, 5> fields{dateTime, playerName, scoreText, std::to_string(hints),
                                            mapName};
    const std::string separator = EncodeUtf8(ScoreSeparator);
    std::string record;
    for (const std::string& field : fields) {
        if (!record.empty()) {
            record += separator;
        }
        record += QuoteField(field, ScoreQuote);
    }
    return record;
}
