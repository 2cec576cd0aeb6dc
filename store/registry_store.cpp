// Keys and values of the registry-like store, kept in two SQLite tables.
#include "store/registry_store.h"

#include <sqlite3.h>
#include <system_error>

#include "store/error_texts.h"
#include "store/kana_progress.h"
#include "store/sqlite_error.h"
#include "store/sqlite_statement.h"
#include "store/store_error.h"

namespace {

constexpr std::string_view KeyTableSql = R"(CREATE TABLE "key"(path TEXT PRIMARY KEY))";
constexpr std::string_view ValueTableSql =
    R"(CREATE TABLE "value"("key" TEXT NOT NULL REFERENCES "key"(path), name TEXT NOT NULL, )"
    R"(type INTEGER NOT NULL, data, PRIMARY KEY("key", name)))";

// New folders are private to the user, as configuration folders should be.
// Empty when the folder exists afterwards, otherwise why it does not.
std::string FolderFailure(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return {};
    }
    // Another copy of the game may create the folder at the same moment: what
    // counts is that it exists afterwards, not who made it.
    std::error_code created;
    if (std::filesystem::create_directories(folder, created)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (std::filesystem::is_directory(folder, error)) {
        return {};
    }
    const std::string reason = created ? created.message() : "not a folder";
    return "cannot make the folder '" + folder.string() + "': " + reason;
}

// Stored without the trailing backslash, which adds no level.
std::string_view StoredPath(std::string_view keyPath)
{
    if (!keyPath.empty() && keyPath.back() == '\\') {
        keyPath.remove_suffix(1);
    }
    return keyPath;
}

std::vector<std::string> ColumnNames(const TSqliteConnection& connection, std::string_view table)
{
    TSqliteStatement statement(connection, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    statement.Bind(1, table);
    std::vector<std::string> names;
    while (statement.Step()) {
        names.push_back(statement.Text(0));
    }
    return names;
}

enum class TSchema { Ours, Empty, Foreign };

// Tables of other names beside ours are left alone. The kana progress may have
// been kept in the file before the first setting, so its tables alone still
// leave the file empty of settings.
TSchema SchemaOf(const TSqliteConnection& connection)
{
    const std::vector<std::string> valueColumns{"key", "name", "type", "data"};
    if (ColumnNames(connection, "key") == std::vector<std::string>{"path"} &&
        ColumnNames(connection, "value") == valueColumns) {
        return TSchema::Ours;
    }
    TSqliteStatement count(
        connection, "SELECT count(*) FROM sqlite_schema WHERE tbl_name NOT IN (?1, ?2, ?3, ?4)");
    for (std::size_t i = 0; i < KanaProgressTables.size(); ++i) {
        count.Bind(int(i) + 1, KanaProgressTables[i]);
    }
    return count.Step() && count.Integer(0) != 0 ? TSchema::Foreign : TSchema::Empty;
}

std::string JournalMode(const TSqliteConnection& connection)
{
    TSqliteStatement mode(connection, "PRAGMA journal_mode");
    return mode.Step() ? mode.Text(0) : std::string();
}

TRegistryStore::TOpening Unopened(const std::filesystem::path& file, const TSqliteError& error)
{
    switch (error.Code()) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return {nullptr, error.what()};
    case SQLITE_NOTADB:
        throw NotAStoreError(file, error.what());
    case SQLITE_CORRUPT:
        throw UnusableStoreError(file, error.what() + std::string("; it was left unchanged."));
    default:
        throw UnusableStoreError(file, error.what());
    }
}

} // namespace

TRegistryStore::TOpening TRegistryStore::OpenStore(const std::filesystem::path& file,
                                                   TStoreAccess access)
{
    if (file.empty()) {
        return {nullptr, "no configuration folder is known"};
    }
    std::string failure = FolderFailure(file.parent_path());
    if (!failure.empty()) {
        return {nullptr, std::move(failure)};
    }
    try {
        return {std::make_unique<TRegistryStore>(file, access), {}};
    } catch (const TSqliteError& error) {
        // A write-protected file says READONLY; a file in a folder that takes
        // nothing new (a read-only mount, an immutable folder) cannot have its
        // log made beside it and says CANTOPEN.
        std::error_code unknown;
        const bool writeProtected =
            error.Code() == SQLITE_READONLY ||
            (error.Code() == SQLITE_CANTOPEN && std::filesystem::is_regular_file(file, unknown));
        if (!writeProtected || std::filesystem::exists(file.string() + "-wal", unknown)) {
            return Unopened(file, error);
        }
    }
    // A folder that takes no log beside a file kept in the log's mode, and no
    // log there: no one can be writing it, so it is read as it stands, and
    // writes through it fail as on any write-protected file.
    try {
        return {
            std::make_unique<TRegistryStore>(file, access, TSqliteConnection::TMode::AsItStands),
            {}};
    } catch (const TSqliteError& error) {
        return Unopened(file, error);
    }
}

std::unique_ptr<TRegistryStore> TRegistryStore::Open(const std::filesystem::path& file,
                                                     TStoreAccess access)
{
    return OpenStore(file, access).Store;
}

TRegistryStore::TRegistryStore(const std::filesystem::path& file, TStoreAccess access,
                               TSqliteConnection::TMode mode)
    : m_connection(file, mode)
{
    UseWriteAheadLog();
    BeginTransaction(access);
    PrepareSchema();
}

// With the log, readers go on beside a writer and a writer commits beside
// readers. The mode is kept in the file, so this switches once; it needs a
// moment without a transaction and is done only to our own or an empty file,
// leaving a foreign database byte for byte. Where it cannot be switched (a
// write-protected file) the store works as before.
void TRegistryStore::UseWriteAheadLog()
{
    if (JournalMode(m_connection) == "wal") {
        return;
    }
    {
        TSqliteTransaction look(m_connection, TSqliteTransaction::TMode::Deferred);
        if (SchemaOf(m_connection) == TSchema::Foreign) {
            return;
        }
        look.Commit();
    }
    try {
        m_connection.Execute("PRAGMA journal_mode = WAL");
    } catch (const TSqliteError&) {
        // Busy or write-protected: the next opening tries again.
    }
}

// A write-protected file can still be read; writes through it then fail.
void TRegistryStore::BeginTransaction(TStoreAccess access)
{
    m_writing = access == TStoreAccess::Write;
    if (!m_writing) {
        m_transaction.emplace(m_connection, TSqliteTransaction::TMode::Deferred);
        return;
    }
    try {
        m_transaction.emplace(m_connection, TSqliteTransaction::TMode::Immediate);
    } catch (const TSqliteError& error) {
        if (error.Code() != SQLITE_READONLY) {
            throw;
        }
        m_transaction.emplace(m_connection, TSqliteTransaction::TMode::Deferred);
    }
}

// Upgrading a read in place fails at once when another writer committed since
// it began; nothing is written yet, so the read is dropped and a write begun.
void TRegistryStore::BeginWriting()
{
    if (m_writing) {
        return;
    }
    m_transaction.reset();
    BeginTransaction(TStoreAccess::Write);
}

void TRegistryStore::PrepareSchema()
{
    TSchema schema = SchemaOf(m_connection);
    if (schema == TSchema::Empty && !m_writing) {
        BeginWriting();
        schema = SchemaOf(m_connection);
    }
    if (schema == TSchema::Ours) {
        return;
    }
    if (schema == TSchema::Foreign) {
        throw NotAStoreError(sqlite3_db_filename(m_connection.Handle(), "main"),
                             "it holds other tables");
    }
    m_connection.Execute(KeyTableSql);
    m_connection.Execute(ValueTableSql);
}

bool TRegistryStore::CreateKey(std::string_view keyPath)
{
    const std::string_view path = StoredPath(keyPath);
    if (KeyExists(path)) {
        return true;
    }
    try {
        BeginWriting();
        TSqliteStatement insert(m_connection, R"(INSERT OR IGNORE INTO "key"(path) VALUES(?1))");
        for (std::size_t end = path.find('\\'); end != std::string_view::npos;
             end = path.find('\\', end + 1)) {
            insert.Bind(1, path.substr(0, end)).Run();
        }
        insert.Bind(1, path).Run();
    } catch (const TSqliteError&) {
        return false;
    }
    return true;
}

bool TRegistryStore::KeyExists(std::string_view keyPath) const
{
    TSqliteStatement select(m_connection, R"(SELECT 1 FROM "key" WHERE path = ?1)");
    return select.Bind(1, StoredPath(keyPath)).Step();
}

std::vector<std::string> TRegistryStore::ValueNames(std::string_view keyPath) const
{
    TSqliteStatement select(m_connection,
                            R"(SELECT name FROM "value" WHERE "key" = ?1 ORDER BY rowid)");
    select.Bind(1, StoredPath(keyPath));
    std::vector<std::string> names;
    while (select.Step()) {
        names.push_back(select.Text(0));
    }
    return names;
}

template <class TData>
void TRegistryStore::WriteValue(std::string_view keyPath, const std::string& name, TValueType type,
                                TData data)
{
    BeginWriting();
    TSqliteStatement upsert(
        m_connection, R"(INSERT INTO "value"("key", name, type, data) VALUES(?1, ?2, ?3, ?4) )"
                      R"(ON CONFLICT("key", name) DO UPDATE SET type = ?3, data = ?4)");
    upsert.Bind(1, StoredPath(keyPath)).Bind(2, name);
    upsert.Bind(3, static_cast<std::int64_t>(type)).Bind(4, data).Run();
}

void TRegistryStore::WriteInteger(std::string_view keyPath, const std::string& name,
                                  std::uint32_t value)
{
    WriteValue(keyPath, name, TValueType::Integer, static_cast<std::int64_t>(value));
}

// Any 32-bit pattern is a valid integer value, whether stored signed or unsigned.
std::uint32_t TRegistryStore::ReadInteger(std::string_view keyPath, const std::string& name) const
{
    TSqliteStatement select(m_connection,
                            R"(SELECT type, data FROM "value" WHERE "key" = ?1 AND name = ?2)");
    if (!select.Bind(1, StoredPath(keyPath)).Bind(2, name).Step()) {
        throw GetDataError(name);
    }
    if (select.Integer(0) != static_cast<std::int64_t>(TValueType::Integer)) {
        throw InvalidTypeError(name);
    }
    const std::int64_t data = select.Integer(1);
    if (!select.IsInteger(1) || data < INT32_MIN || data > UINT32_MAX) {
        throw GetDataError(name);
    }
    return static_cast<std::uint32_t>(data);
}

void TRegistryStore::WriteString(std::string_view keyPath, const std::string& name,
                                 std::string_view text)
{
    WriteValue(keyPath, name, TValueType::String, text);
}

std::string TRegistryStore::ReadString(std::string_view keyPath, const std::string& name) const
{
    TSqliteStatement select(m_connection,
                            R"(SELECT type, data FROM "value" WHERE "key" = ?1 AND name = ?2)");
    if (!select.Bind(1, StoredPath(keyPath)).Bind(2, name).Step() || select.IsNull(1)) {
        return {};
    }
    const std::int64_t type = select.Integer(0);
    if (type != static_cast<std::int64_t>(TValueType::String) &&
        type != static_cast<std::int64_t>(TValueType::ExpandString)) {
        throw InvalidTypeError(name);
    }
    std::string text = select.Text(1);
    return text.substr(0, text.find('\0'));
}

void TRegistryStore::RenameValue(std::string_view keyPath, const std::string& from,
                                 const std::string& to)
{
    BeginWriting();
    TSqliteStatement update(m_connection,
                            R"(UPDATE "value" SET name = ?3 WHERE "key" = ?1 AND name = ?2)");
    update.Bind(1, StoredPath(keyPath)).Bind(2, from).Bind(3, to).Run();
}

void TRegistryStore::DeleteValue(std::string_view keyPath, const std::string& name)
{
    BeginWriting();
    TSqliteStatement remove(m_connection, R"(DELETE FROM "value" WHERE "key" = ?1 AND name = ?2)");
    remove.Bind(1, StoredPath(keyPath)).Bind(2, name).Run();
}

void TRegistryStore::Commit()
{
    m_transaction->Commit();
}

std::string TRegistryStore::LastFailure() const
{
    return sqlite3_errmsg(m_connection.Handle());
}
