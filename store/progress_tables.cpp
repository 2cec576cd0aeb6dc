// The progress tables and view: their shape, checked before every use, and
// the transactions every read and write of them runs in.
#include "store/progress_tables.h"

#include <algorithm>
#include <span>
#include <string>

#include "store/error_texts.h"
#include "store/kana_event.h"
#include "store/sqlite_connection.h"
#include "store/sqlite_error.h"
#include "store/sqlite_statement.h"
#include "store/sqlite_transaction.h"
#include "store/store_error.h"

namespace {

// The SQL spells out the last face; this reads the number after `before`,
// so that the compiler holds the two to the one count of faces.
constexpr bool SpellsLastFace(std::string_view sql, std::string_view before)
{
    const std::size_t at = sql.find(before);
    if (at == std::string_view::npos) {
        return false;
    }
    int value = 0;
    for (std::size_t i = at + before.size(); i < sql.size() && sql[i] >= '0' && sql[i] <= '9';
         ++i) {
        value = value * 10 + (sql[i] - '0');
    }
    return value == KanaFaceCount - 1;
}

constexpr std::string_view MasterySelectSql =
    "WITH RECURSIVE faces(face) AS (SELECT 0 UNION ALL SELECT face + 1 FROM faces WHERE face < "
    "45), "
    "recall AS (SELECT face, kind IN ('called_ok', 'paired_ok') AS ok, at, rowid AS id "
    "FROM kana_event WHERE kind IN ('called_ok', 'called_miss', 'paired_ok', 'paired_miss')), "
    "totals AS (SELECT face, sum(ok) AS recalled, count(*) - sum(ok) AS missed, "
    "count(DISTINCT CASE WHEN ok THEN date(at / 1000, 'unixepoch', 'localtime') END) AS days "
    "FROM recall GROUP BY face), "
    "recent AS (SELECT face, sum(ok) AS ok, count(*) - sum(ok) AS wrong FROM (SELECT face, ok, "
    "row_number() OVER (PARTITION BY face ORDER BY at DESC, id DESC) AS back FROM recall) "
    "WHERE back <= 5 GROUP BY face), "
    "met AS (SELECT face, count(*) AS met FROM kana_event WHERE kind = 'matched' GROUP BY face) "
    "SELECT faces.face, coalesce(met.met, 0), coalesce(totals.recalled, 0), "
    "coalesce(totals.missed, 0), coalesce(totals.days >= 2 AND recent.ok > recent.wrong, 0) "
    "FROM faces LEFT JOIN met USING (face) LEFT JOIN totals USING (face) "
    "LEFT JOIN recent USING (face)";
static_assert(SpellsLastFace(MasterySelectSql, "WHERE face < "));

} // namespace

namespace ProgressTables {

const std::string_view MasterySelect = MasterySelectSql;

bool IsFace(std::int64_t face)
{
    return face >= 0 && face < KanaFaceCount;
}

namespace {

std::string MasteryViewSql()
{
    return "CREATE VIEW kana_mastery(face, met, recalled, missed, known) AS " +
           std::string(MasterySelect);
}

struct TColumn {
    std::string_view Name;
    std::string_view Type;
    bool NotNull;
    std::string_view Default; // empty: none
    int KeyPosition;          // 0: not part of the primary key
};

struct TTableShape {
    std::string_view Name;
    std::string_view CreateSql;
    std::span<const TColumn> Columns;
};

constexpr TColumn ProgressColumns[] = {{"face", "INTEGER", false, "", 1},
                                       {"matched", "INTEGER", true, "0", 0},
                                       {"confused", "INTEGER", true, "0", 0},
                                       {"hinted", "INTEGER", true, "0", 0}};
constexpr TColumn ConfusionColumns[] = {{"face_a", "INTEGER", false, "", 1},
                                        {"face_b", "INTEGER", false, "", 2},
                                        {"count", "INTEGER", true, "", 0}};
constexpr TColumn EventColumns[] = {
    {"at", "INTEGER", true, "", 0},     {"game", "INTEGER", true, "", 0},
    {"mode", "INTEGER", true, "", 0},   {"romaji", "INTEGER", true, "", 0},
    {"face", "INTEGER", true, "", 0},   {"kind", "TEXT", true, "", 0},
    {"other", "INTEGER", false, "", 0}, {"ms", "INTEGER", false, "", 0}};

constexpr TTableShape Tables[] = {
    {KanaProgressTables[0],
     "CREATE TABLE kana_progress(face INTEGER PRIMARY KEY CHECK (face BETWEEN 0 AND 45), "
     "matched INTEGER NOT NULL DEFAULT 0, confused INTEGER NOT NULL DEFAULT 0, "
     "hinted INTEGER NOT NULL DEFAULT 0)",
     ProgressColumns},
    {KanaProgressTables[1],
     "CREATE TABLE kana_confusion(face_a INTEGER, face_b INTEGER, count INTEGER NOT NULL, "
     "PRIMARY KEY (face_a, face_b), CHECK (face_a < face_b))",
     ConfusionColumns},
    {KanaProgressTables[2],
     "CREATE TABLE kana_event(at INTEGER NOT NULL, game INTEGER NOT NULL, mode INTEGER NOT NULL, "
     "romaji INTEGER NOT NULL, face INTEGER NOT NULL, kind TEXT NOT NULL, other INTEGER, "
     "ms INTEGER)",
     EventColumns},
};
static_assert(SpellsLastFace(Tables[0].CreateSql, "BETWEEN 0 AND "));

TStoreError ForeignTableError(const std::filesystem::path& file, std::string_view table,
                              const std::string& reason)
{
    return TStoreError("The table '" + std::string(table) + "' in the settings file " +
                       QuotedFile(file) + " is not a Velumi progress table (" + reason +
                       "); it was left unchanged, and so were the settings and scores.");
}

// A row play did not write (edited by hand, damaged): play goes on adding to
// the table, so nothing is said to be left unchanged.
TStoreError DamagedRowError(const std::filesystem::path& file, std::string_view table,
                            const std::string& reason)
{
    return TStoreError("The table '" + std::string(table) + "' in the settings file " +
                       QuotedFile(file) + " holds a damaged row (" + reason +
                       "), so the progress cannot be shown; the settings and scores are "
                       "untouched.");
}

TStoreError ProgressError(const std::filesystem::path& file, bool writing,
                          const TSqliteError& error)
{
    return TStoreError(std::string("The progress of the kana could not be ") +
                       (writing ? "saved in" : "read from") + " the settings file " +
                       QuotedFile(file) + ": " + error.what());
}

std::string Described(std::string_view name, std::string_view type, bool notNull,
                      std::string_view defaultValue, std::int64_t keyPosition)
{
    std::string text = std::string(name) + " " + std::string(type);
    text += notNull ? " NOT NULL" : "";
    text += defaultValue.empty() ? "" : " DEFAULT " + std::string(defaultValue);
    return keyPosition ? text + " (key " + std::to_string(keyPosition) + ")" : text;
}

// How the stored column differs from ours; empty when it does not.
std::string ColumnFault(const TSqliteStatement& info, const TColumn& column)
{
    const std::string ours =
        Described(column.Name, column.Type, column.NotNull, column.Default, column.KeyPosition);
    const std::string stored =
        Described(info.Text(0), info.Text(1), info.Integer(2) != 0, info.Text(3), info.Integer(4));
    return stored == ours ? std::string() : "column '" + stored + "' where '" + ours + "' belongs";
}

// Empty when the table has exactly our columns; the first difference otherwise.
std::string ShapeFault(const TSqliteConnection& connection, const TTableShape& shape)
{
    TSqliteStatement info(connection, R"(SELECT name, type, "notnull", dflt_value, pk )"
                                      "FROM pragma_table_info(?1) ORDER BY cid");
    info.Bind(1, shape.Name);
    for (const TColumn& column : shape.Columns) {
        if (!info.Step()) {
            return "no column '" + std::string(column.Name) + "'";
        }
        if (std::string fault = ColumnFault(info, column); !fault.empty()) {
            return fault;
        }
    }
    return info.Step() ? "an extra column '" + info.Text(0) + "'" : std::string();
}

// The kind of schema object of that name ("table", "view", ...); empty when there is none.
std::string ObjectKind(const TSqliteConnection& connection, std::string_view name)
{
    TSqliteStatement kind(connection, "SELECT type FROM sqlite_schema WHERE name = ?1");
    return kind.Bind(1, name).Step() ? kind.Text(0) : std::string();
}

// The view is ours to remake: an older or newer definition is replaced.
void PrepareView(TSqliteConnection& connection, const std::filesystem::path& file, bool create)
{
    const std::string_view name = KanaProgressTables[3];
    const std::string kind = ObjectKind(connection, name);
    if (!kind.empty() && kind != "view") {
        throw ForeignTableError(file, name, "it is a " + kind);
    }
    if (!create) {
        return;
    }
    const std::string sql = MasteryViewSql();
    TSqliteStatement stored(connection, "SELECT sql FROM sqlite_schema WHERE name = ?1");
    if (stored.Bind(1, name).Step() && stored.Text(0) == sql) {
        return;
    }
    if (!kind.empty()) {
        connection.Execute("DROP VIEW kana_mastery");
    }
    connection.Execute(sql);
}

// True when the tables `needed` are there; every table there must be ours.
// With `create`, missing ones are made.
bool PrepareTables(TSqliteConnection& connection, const std::filesystem::path& file, bool create,
                   std::span<const std::string_view> needed)
{
    bool complete = true;
    for (const TTableShape& shape : Tables) {
        const std::string kind = ObjectKind(connection, shape.Name);
        if (kind.empty() && create) {
            connection.Execute(shape.CreateSql);
        } else if (kind.empty()) {
            complete =
                complete && std::find(needed.begin(), needed.end(), shape.Name) == needed.end();
        } else if (kind != "table") {
            throw ForeignTableError(file, shape.Name, "it is a " + kind);
        } else if (std::string fault = ShapeFault(connection, shape); !fault.empty()) {
            throw ForeignTableError(file, shape.Name, fault);
        }
    }
    PrepareView(connection, file, create);
    return complete;
}

// The first row of the log that play could not have written: the column in
// words and the value stored there. Every reading of the log runs it first,
// so a damaged row is told of rather than misread (a face stored as text
// would read as face 0).
std::string DamagedEventSql()
{
    std::string kinds;
    for (const std::string_view kind : KanaEventKindNames) {
        kinds += (kinds.empty() ? "'" : ", '") + std::string(kind) + "'";
    }
    const std::string noFace = " NOT BETWEEN 0 AND " + std::to_string(KanaFaceCount - 1);
    struct TCheck {
        std::string_view Column;
        std::string_view Words;
        std::string Damaged;
    };
    const TCheck checks[] = {
        {"at", "a time", "typeof(at) <> 'integer'"},
        {"game", "a game", "typeof(game) <> 'integer'"},
        {"mode", "a mode", "typeof(mode) <> 'integer'"},
        {"romaji", "a romanisation setting", "typeof(romaji) <> 'integer'"},
        {"face", "a face", "typeof(face) <> 'integer' OR face" + noFace},
        {"kind", "a kind", "kind NOT IN (" + kinds + ")"},
        {"other", "the other face",
         "other IS NOT NULL AND (typeof(other) <> 'integer' OR other" + noFace + ")"},
        {"ms", "a reaction time", "ms IS NOT NULL AND (typeof(ms) <> 'integer' OR ms < 0)"},
    };
    std::string what, value;
    for (const TCheck& check : checks) {
        what += " WHEN " + check.Damaged + " THEN '" + std::string(check.Words) + "'";
        value += " WHEN '" + std::string(check.Words) + "' THEN " + std::string(check.Column);
    }
    return "SELECT what, CASE what" + value + " END FROM (SELECT *, CASE" + what +
           " END AS what FROM kana_event) WHERE what IS NOT NULL LIMIT 1";
}

void CheckEventRows(const TSqliteConnection& connection, const std::filesystem::path& file)
{
    static const std::string sql = DamagedEventSql();
    TSqliteStatement damaged(connection, sql);
    if (damaged.Step()) {
        throw DamagedRowError(file, KanaProgressTables[2],
                              "a row holds '" + damaged.Text(1) + "' as " + damaged.Text(0));
    }
}

} // namespace

void Write(const std::filesystem::path& file, const std::function<void(TSqliteConnection&)>& work)
{
    try {
        TSqliteConnection connection(file);
        TSqliteTransaction transaction(connection, TSqliteTransaction::TMode::Immediate);
        PrepareTables(connection, file, true, {});
        work(connection);
        transaction.Commit();
    } catch (const TSqliteError& error) {
        throw ProgressError(file, true, error);
    }
}

// Reading never creates the file or the tables; without them nothing was counted yet.
void Read(const std::filesystem::path& file, std::initializer_list<std::string_view> needed,
          const std::function<void(TSqliteConnection&)>& work)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    try {
        TSqliteConnection connection(file);
        // Deferred and reading only: a reader of a write-ahead log never waits for the writer.
        TSqliteTransaction transaction(connection, TSqliteTransaction::TMode::Deferred);
        if (PrepareTables(connection, file, false, needed)) {
            if (std::find(needed.begin(), needed.end(), KanaProgressTables[2]) != needed.end()) {
                CheckEventRows(connection, file);
            }
            work(connection);
        }
        transaction.Commit();
    } catch (const TSqliteError& error) {
        throw ProgressError(file, false, error);
    }
}

// A count as stored; raises for anything but a non-negative integer.
std::int64_t StoredCount(const TSqliteStatement& row, int column, const std::filesystem::path& file,
                         std::string_view table)
{
    if (!row.IsInteger(column) || row.Integer(column) < 0) {
        throw DamagedRowError(file, table, "a row holds '" + row.Text(column) + "' as a count");
    }
    return row.Integer(column);
}

int StoredFace(const TSqliteStatement& row, int column, const std::filesystem::path& file,
               std::string_view table)
{
    if (!row.IsInteger(column) || !IsFace(row.Integer(column))) {
        throw DamagedRowError(file, table, "a row holds '" + row.Text(column) + "' as a face");
    }
    return int(row.Integer(column));
}

} // namespace ProgressTables
