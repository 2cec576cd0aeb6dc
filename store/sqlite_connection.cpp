// Opening, configuring and closing an SQLite connection.
#include "store/sqlite_connection.h"

#include <sqlite3.h>
#include <string>

#include "store/sqlite_error.h"

namespace {

// Long enough that two players' processes writing at the same moment both succeed.
constexpr int BusyTimeoutMs = 10000;

} // namespace

void TSqliteConnection::TCloser::operator()(sqlite3* handle) const
{
    sqlite3_close_v2(handle);
}

TSqliteConnection::TSqliteConnection(const std::filesystem::path& file)
{
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_handle.reset(handle);
    if (result != SQLITE_OK) {
        const std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
        throw TSqliteError(result, message);
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    Execute("PRAGMA foreign_keys = ON");
}

void TSqliteConnection::Execute(std::string_view sql)
{
    const std::string text(sql);
    const int result = sqlite3_exec(m_handle.get(), text.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        throw TSqliteError(result, sqlite3_errmsg(m_handle.get()));
    }
}

bool TSqliteConnection::IsReadOnly() const
{
    return sqlite3_db_readonly(m_handle.get(), "main") == 1;
}
