// The progress per kana: appending events with their totals, and reading the
// totals, the mastery and the days back.
#include "store/kana_progress.h"

#include <algorithm>
#include <utility>

#include "store/sqlite_connection.h"
#include "store/sqlite_statement.h"

using namespace ProgressTables;

namespace {

// Each count goes one up but stops at the largest integer, 2^63 - 1: past it
// SQLite would turn the count into a decimal, which no longer reads as a count.

constexpr std::string_view InsertEventSql =
    "INSERT INTO kana_event(at, game, mode, romaji, face, kind, other, ms) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, nullif(?7, -1), nullif(?8, -1))";
constexpr std::string_view AddMatchedSql =
    "INSERT INTO kana_progress(face, matched) VALUES(?1, 1) "
    "ON CONFLICT(face) DO UPDATE SET matched = min(matched, 9223372036854775806) + 1";
constexpr std::string_view AddHintedSql =
    "INSERT INTO kana_progress(face, hinted) VALUES(?1, 1) "
    "ON CONFLICT(face) DO UPDATE SET hinted = min(hinted, 9223372036854775806) + 1";
constexpr std::string_view AddConfusedSql =
    "INSERT INTO kana_progress(face, confused) VALUES(?1, 1) "
    "ON CONFLICT(face) DO UPDATE SET confused = min(confused, 9223372036854775806) + 1";
constexpr std::string_view AddPairSql =
    "INSERT INTO kana_confusion(face_a, face_b, count) VALUES(?1, ?2, 1) "
    "ON CONFLICT(face_a, face_b) DO UPDATE SET count = min(count, 9223372036854775806) + 1";

// The first recall of each face in each game, by local day.
constexpr std::string_view DaysSql =
    "WITH events AS (SELECT date(at / 1000, 'unixepoch', 'localtime') AS day, game, face, kind, "
    "at, rowid AS id FROM kana_event WHERE at >= ?1), "
    "recall AS (SELECT day, face, kind IN ('called_ok', 'paired_ok') AS ok, "
    "row_number() OVER (PARTITION BY game, face ORDER BY at, id) AS try FROM events "
    "WHERE kind IN ('called_ok', 'called_miss', 'paired_ok', 'paired_miss')) "
    "SELECT day, count(DISTINCT CASE WHEN kind = 'matched' THEN face END), "
    "(SELECT count(DISTINCT face) FROM recall r WHERE r.day = e.day AND r.ok), "
    "(SELECT count(*) FROM recall r WHERE r.day = e.day AND r.try = 1), "
    "(SELECT count(*) FROM recall r WHERE r.day = e.day AND r.try = 1 AND r.ok) "
    "FROM events e GROUP BY day ORDER BY day";

constexpr std::string_view MostMissedSql =
    "SELECT face, other, count(*) AS n FROM kana_event "
    "WHERE kind IN ('called_miss', 'paired_miss') AND other IS NOT NULL "
    "GROUP BY face, other ORDER BY n DESC, face, other LIMIT ?1";

// Local days as whole day numbers: julianday of a date is the day's midnight.
constexpr std::string_view RecallsSql =
    "SELECT face, CAST(julianday(date(at / 1000, 'unixepoch', 'localtime')) AS INTEGER), "
    "kind IN ('called_ok', 'paired_ok') FROM kana_event "
    "WHERE kind IN ('called_ok', 'called_miss', 'paired_ok', 'paired_miss') ORDER BY at, rowid";
constexpr std::string_view TodaySql = "SELECT CAST(julianday(date('now', 'localtime')) AS INTEGER)";

bool IsValid(const TKanaEvent& event)
{
    return IsFace(event.Face) &&
           (!event.Other || (IsFace(*event.Other) && *event.Other != event.Face)) &&
           static_cast<std::size_t>(event.Kind) < KanaEventKindNames.size();
}

// The statements of one batch, prepared once for all its events.
class TBatch {
public:
    explicit TBatch(TSqliteConnection& connection)
        : m_insert(connection, InsertEventSql), m_matched(connection, AddMatchedSql),
          m_hinted(connection, AddHintedSql), m_confused(connection, AddConfusedSql),
          m_pair(connection, AddPairSql)
    {
    }

    void Add(const TKanaEvent& event, std::int64_t game)
    {
        m_insert.Bind(1, event.At).Bind(2, game).Bind(3, std::int64_t{event.Mode});
        m_insert.Bind(4, std::int64_t{event.Romaji}).Bind(5, std::int64_t{event.Face});
        m_insert.Bind(6, KindName(event.Kind));
        // -1 stands for none: no face, and no reaction time, is negative.
        m_insert.Bind(7, std::int64_t{event.Other.value_or(-1)});
        m_insert.Bind(8, event.Ms.value_or(-1));
        m_insert.Run();
        AddToTotals(event);
    }

private:
    void AddToTotals(const TKanaEvent& event)
    {
        if (event.Kind == TKanaEventKind::Matched) {
            m_matched.Bind(1, std::int64_t{event.Face}).Run();
        } else if (event.Kind == TKanaEventKind::Hinted) {
            m_hinted.Bind(1, std::int64_t{event.Face}).Run();
        } else if (IsRecallMiss(event.Kind) && event.Other) {
            const auto [low, high] = std::minmax(event.Face, *event.Other);
            m_confused.Bind(1, std::int64_t{low}).Run();
            m_confused.Bind(1, std::int64_t{high}).Run();
            m_pair.Bind(1, std::int64_t{low}).Bind(2, std::int64_t{high}).Run();
        }
    }

    TSqliteStatement m_insert, m_matched, m_hinted, m_confused, m_pair;
};

std::int64_t NextGame(TSqliteConnection& connection)
{
    TSqliteStatement last(connection, "SELECT coalesce(max(game), 0) FROM kana_event");
    return last.Step() ? last.Integer(0) + 1 : 1;
}

} // namespace

TKanaProgress::TKanaProgress(std::filesystem::path databasePath)
    : m_databasePath(std::move(databasePath))
{
}

int TKanaProgress::Append(std::span<const TKanaEvent> events)
{
    std::vector<TKanaEvent> valid;
    std::copy_if(events.begin(), events.end(), std::back_inserter(valid), IsValid);
    if (valid.empty()) {
        return 0;
    }
    // Numbered under the write lock, so two running games never share a number;
    // kept only once the numbers are stored.
    std::map<std::int64_t, std::int64_t> games = m_games;
    Write(m_databasePath, [&](TSqliteConnection& connection) {
        TBatch batch(connection);
        std::int64_t next = NextGame(connection);
        for (const TKanaEvent& event : valid) {
            auto [entry, fresh] = games.try_emplace(event.Game, next);
            next += fresh ? 1 : 0;
            batch.Add(event, entry->second);
        }
    });
    m_games = std::move(games);
    return int(valid.size());
}

std::array<TKanaCounts, KanaFaceCount> TKanaProgress::ReadAll() const
{
    std::array<TKanaCounts, KanaFaceCount> counts{};
    const std::filesystem::path& file = m_databasePath;
    const std::string_view table = KanaProgressTables[0];
    Read(file, {table}, [&](TSqliteConnection& connection) {
        TSqliteStatement row(connection,
                             "SELECT face, matched, confused, hinted FROM kana_progress");
        while (row.Step()) {
            counts[std::size_t(StoredFace(row, 0, file, table))] = {
                StoredCount(row, 1, file, table), StoredCount(row, 2, file, table),
                StoredCount(row, 3, file, table)};
        }
    });
    return counts;
}

std::vector<TConfusedPair> TKanaProgress::MostConfused(int limit) const
{
    std::vector<TConfusedPair> pairs;
    const std::filesystem::path& file = m_databasePath;
    const std::string_view table = KanaProgressTables[1];
    Read(file, {table}, [&](TSqliteConnection& connection) {
        TSqliteStatement row(connection, "SELECT face_a, face_b, count FROM kana_confusion "
                                         "ORDER BY count DESC, face_a, face_b LIMIT ?1");
        row.Bind(1, std::int64_t{std::max(limit, 0)});
        while (row.Step()) {
            pairs.push_back({StoredFace(row, 0, file, table), StoredFace(row, 1, file, table),
                             StoredCount(row, 2, file, table)});
        }
    });
    return pairs;
}

std::array<TKanaMastery, KanaFaceCount> TKanaProgress::ReadMastery() const
{
    std::array<TKanaMastery, KanaFaceCount> mastery{};
    const std::filesystem::path& file = m_databasePath;
    const std::string_view table = KanaProgressTables[2];
    Read(file, {table}, [&](TSqliteConnection& connection) {
        TSqliteStatement row(connection, MasterySelect);
        while (row.Step()) {
            TKanaMastery& face = mastery[std::size_t(StoredFace(row, 0, file, table))];
            face = {StoredCount(row, 1, file, table), StoredCount(row, 2, file, table),
                    StoredCount(row, 3, file, table), row.Integer(4) != 0, std::nullopt};
        }
        TSqliteStatement last(connection, "SELECT face, max(at) FROM kana_event "
                                          "WHERE kind = 'matched' GROUP BY face");
        while (last.Step()) {
            if (IsFace(last.Integer(0)) && last.IsInteger(1)) {
                mastery[std::size_t(last.Integer(0))].LastMetAt = last.Integer(1);
            }
        }
    });
    return mastery;
}

std::vector<TMissedPair> TKanaProgress::MostMissed(int limit) const
{
    std::vector<TMissedPair> pairs;
    const std::filesystem::path& file = m_databasePath;
    const std::string_view table = KanaProgressTables[2];
    Read(file, {table}, [&](TSqliteConnection& connection) {
        TSqliteStatement row(connection, MostMissedSql);
        row.Bind(1, std::int64_t{std::max(limit, 0)});
        while (row.Step()) {
            pairs.push_back({StoredFace(row, 0, file, table), StoredFace(row, 1, file, table),
                             StoredCount(row, 2, file, table)});
        }
    });
    return pairs;
}

TRecallHistory TKanaProgress::ReadRecalls() const
{
    TRecallHistory history;
    const std::filesystem::path& file = m_databasePath;
    const std::string_view table = KanaProgressTables[2];
    Read(file, {table}, [&](TSqliteConnection& connection) {
        TSqliteStatement today(connection, TodaySql);
        if (today.Step()) {
            history.Today = today.Integer(0);
        }
        TSqliteStatement row(connection, RecallsSql);
        while (row.Step()) {
            history.Recalls.push_back(
                {StoredFace(row, 0, file, table), row.Integer(1), row.Integer(2) != 0});
        }
    });
    return history;
}

std::vector<TDayProgress> TKanaProgress::ReadDays(std::int64_t since) const
{
    std::vector<TDayProgress> days;
    const std::filesystem::path& file = m_databasePath;
    const std::string_view table = KanaProgressTables[2];
    Read(file, {table}, [&](TSqliteConnection& connection) {
        TSqliteStatement row(connection, DaysSql);
        row.Bind(1, since);
        while (row.Step()) {
            days.push_back({row.Text(0), StoredCount(row, 1, file, table),
                            StoredCount(row, 2, file, table), StoredCount(row, 3, file, table),
                            StoredCount(row, 4, file, table)});
        }
    });
    return days;
}

void TKanaProgress::Reset()
{
    Write(m_databasePath, [](TSqliteConnection& connection) {
        connection.Execute("DELETE FROM kana_progress");
        connection.Execute("DELETE FROM kana_confusion");
        connection.Execute("DELETE FROM kana_event");
    });
}
