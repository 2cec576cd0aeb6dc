// Opening, configuring and closing an SQLite connection.
#include "store/sqlite_connection.h"

#include <cerrno>
#include <sqlite3.h>
#include <string>

#include "store/sqlite_error.h"

namespace {

// Long enough that two players' processes writing at the same moment both succeed.
constexpr int BusyTimeoutMs = 10000;

// A file URI, so that SQLite takes parameters; every byte that could be read
// as part of URI syntax is escaped.
std::string FileUri(const std::filesystem::path& file)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '-' || c == '_';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 0xF];
        }
    }
    return uri;
}

} // namespace

TSqliteError LastSqliteError(sqlite3* handle, int code)
{
    if (sqlite3_system_errno(handle) == ENOSPC) {
        return TSqliteError(SQLITE_FULL, "the disk is full");
    }
    if ((code & 0xFF) == SQLITE_CORRUPT) {
        return TSqliteError(code, std::string("it is damaged (") + sqlite3_errmsg(handle) + ")");
    }
    return TSqliteError(code, sqlite3_errmsg(handle));
}

void TSqliteConnection::TCloser::operator()(sqlite3* handle) const
{
    sqlite3_close_v2(handle);
}

TSqliteConnection::TSqliteConnection(const std::filesystem::path& file, TMode mode)
{
    sqlite3* handle = nullptr;
    // Immutable: no lock and no log beside the file are needed to read it.
    const int result = mode == TMode::ReadWrite
                           ? sqlite3_open_v2(file.c_str(), &handle,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                           : sqlite3_open_v2((FileUri(file) + "?immutable=1").c_str(), &handle,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    m_handle.reset(handle);
    if (result != SQLITE_OK) {
        throw handle ? LastSqliteError(handle, result)
                     : TSqliteError(result, sqlite3_errstr(result));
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
        throw LastSqliteError(m_handle.get(), result);
    }
}
