// The progress tables: their shape, checked before every use, and the counting.
#include "store/kana_progress.h"

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "store/sqlite_connection.h"
#include "store/sqlite_error.h"
#include "store/sqlite_statement.h"
#include "store/sqlite_transaction.h"
#include "store/store_error.h"

namespace {

struct TColumn {
    std::string_view Name;
    bool NotNull;
    std::string_view Default; // empty: none
    int KeyPosition;          // 0: not part of the primary key
};

struct TTableShape {
    std::string_view Name;
    std::string_view CreateSql;
    std::span<const TColumn> Columns;
};

constexpr TColumn ProgressColumns[] = {{"face", false, "", 1},
                                       {"matched", true, "0", 0},
                                       {"confused", true, "0", 0},
                                       {"hinted", true, "0", 0}};
constexpr TColumn ConfusionColumns[] = {
    {"face_a", false, "", 1}, {"face_b", false, "", 2}, {"count", true, "", 0}};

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
};

// Every column of both tables holds integers.
constexpr std::string_view ColumnType = "INTEGER";

constexpr std::string_view AddMatchedSql = "INSERT INTO kana_progress(face, matched) VALUES(?1, 1) "
                                           "ON CONFLICT(face) DO UPDATE SET matched = matched + 1";
constexpr std::string_view AddHintedSql = "INSERT INTO kana_progress(face, hinted) VALUES(?1, 1) "
                                          "ON CONFLICT(face) DO UPDATE SET hinted = hinted + 1";
constexpr std::string_view AddConfusedSql =
    "INSERT INTO kana_progress(face, confused) VALUES(?1, 1) "
    "ON CONFLICT(face) DO UPDATE SET confused = confused + 1";
constexpr std::string_view AddPairSql =
    "INSERT INTO kana_confusion(face_a, face_b, count) VALUES(?1, ?2, 1) "
    "ON CONFLICT(face_a, face_b) DO UPDATE SET count = count + 1";

bool IsFace(int face)
{
    return face >= 0 && face < KanaFaceCount;
}

std::string FileText(const std::filesystem::path& file)
{
    return "'" + file.string() + "'";
}

TStoreError ForeignTableError(const std::filesystem::path& file, std::string_view table,
                              const std::string& reason)
{
    return TStoreError("The table '" + std::string(table) + "' in the settings file " +
                       FileText(file) + " is not a Velumi progress table (" + reason +
                       "); it was left unchanged, and so were the settings and scores.");
}

TStoreError ProgressError(const std::filesystem::path& file, bool writing,
                          const TSqliteError& error)
{
    return TStoreError(std::string("The progress of the kana could not be ") +
                       (writing ? "saved in" : "read from") + " the settings file " +
                       FileText(file) + ": " + error.what());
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
        Described(column.Name, ColumnType, column.NotNull, column.Default, column.KeyPosition);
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

// True when both tables are there and ours; with `create`, missing ones are made.
bool PrepareTables(TSqliteConnection& connection, const std::filesystem::path& file, bool create)
{
    bool complete = true;
    for (const TTableShape& shape : Tables) {
        const std::string kind = ObjectKind(connection, shape.Name);
        if (kind.empty() && create) {
            connection.Execute(shape.CreateSql);
        } else if (kind.empty()) {
            complete = false;
        } else if (kind != "table") {
            throw ForeignTableError(file, shape.Name, "it is a " + kind);
        } else if (std::string fault = ShapeFault(connection, shape); !fault.empty()) {
            throw ForeignTableError(file, shape.Name, fault);
        }
    }
    return complete;
}

void Write(const std::filesystem::path& file, const std::function<void(TSqliteConnection&)>& work)
{
    try {
        TSqliteConnection connection(file);
        TSqliteTransaction transaction(connection, TSqliteTransaction::TMode::Immediate);
        PrepareTables(connection, file, true);
        work(connection);
        transaction.Commit();
    } catch (const TSqliteError& error) {
        throw ProgressError(file, true, error);
    }
}

// Reading never creates the file or the tables; without them nothing was counted yet.
void Read(const std::filesystem::path& file, const std::function<void(TSqliteConnection&)>& work)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    try {
        TSqliteConnection connection(file);
        TSqliteTransaction transaction(connection, TSqliteTransaction::TMode::Deferred);
        if (PrepareTables(connection, file, false)) {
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
        throw ForeignTableError(file, table, "a row holds '" + row.Text(column) + "' as a count");
    }
    return row.Integer(column);
}

int StoredFace(const TSqliteStatement& row, int column, const std::filesystem::path& file,
               std::string_view table)
{
    if (!row.IsInteger(column) || !IsFace(int(row.Integer(column))) ||
        row.Integer(column) != int(row.Integer(column))) {
        throw ForeignTableError(file, table, "a row holds '" + row.Text(column) + "' as a face");
    }
    return int(row.Integer(column));
}

} // namespace

TKanaProgress::TKanaProgress(std::filesystem::path databasePath)
    : m_databasePath(std::move(databasePath))
{
}

bool TKanaProgress::AddMatched(int face)
{
    if (!IsFace(face)) {
        return false;
    }
    Write(m_databasePath, [face](TSqliteConnection& connection) {
        TSqliteStatement(connection, AddMatchedSql).Bind(1, face).Run();
    });
    return true;
}

bool TKanaProgress::AddHinted(int face)
{
    if (!IsFace(face)) {
        return false;
    }
    Write(m_databasePath, [face](TSqliteConnection& connection) {
        TSqliteStatement(connection, AddHintedSql).Bind(1, face).Run();
    });
    return true;
}

bool TKanaProgress::AddConfusion(int faceA, int faceB)
{
    if (!IsFace(faceA) || !IsFace(faceB) || faceA == faceB) {
        return false;
    }
    const auto [low, high] = std::minmax(faceA, faceB);
    Write(m_databasePath, [low, high](TSqliteConnection& connection) {
        TSqliteStatement confused(connection, AddConfusedSql);
        confused.Bind(1, low).Run();
        confused.Bind(1, high).Run();
        TSqliteStatement(connection, AddPairSql).Bind(1, low).Bind(2, high).Run();
    });
    return true;
}

std::array<TKanaCounts, KanaFaceCount> TKanaProgress::ReadAll() const
{
    std::array<TKanaCounts, KanaFaceCount> counts{};
    const std::filesystem::path& file = m_databasePath;
    Read(file, [&](TSqliteConnection& connection) {
        TSqliteStatement row(connection,
                             "SELECT face, matched, confused, hinted FROM kana_progress");
        const std::string_view table = KanaProgressTables[0];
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
    Read(file, [&](TSqliteConnection& connection) {
        TSqliteStatement row(connection, "SELECT face_a, face_b, count FROM kana_confusion "
                                         "ORDER BY count DESC, face_a, face_b LIMIT ?1");
        row.Bind(1, std::int64_t{std::max(limit, 0)});
        const std::string_view table = KanaProgressTables[1];
        while (row.Step()) {
            pairs.push_back({StoredFace(row, 0, file, table), StoredFace(row, 1, file, table),
                             StoredCount(row, 2, file, table)});
        }
    });
    return pairs;
}

void TKanaProgress::Reset()
{
    Write(m_databasePath, [](TSqliteConnection& connection) {
        connection.Execute("DELETE FROM kana_progress");
        connection.Execute("DELETE FROM kana_confusion");
    });
}
