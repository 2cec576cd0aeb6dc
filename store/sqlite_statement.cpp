// Preparing, binding, stepping and reading SQLite statements.
#include "store/sqlite_statement.h"

#include <sqlite3.h>

#include "store/sqlite_connection.h"
#include "store/sqlite_error.h"

void TSqliteStatement::TFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

TSqliteStatement::TSqliteStatement(const TSqliteConnection& connection, std::string_view sql)
    : m_connection(connection)
{
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(connection.Handle(), sql.data(),
                                          static_cast<int>(sql.size()), &statement, nullptr);
    m_statement.reset(statement);
    Check(result);
}

TSqliteStatement& TSqliteStatement::Bind(int index, std::string_view text)
{
    Check(sqlite3_bind_text64(m_statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

TSqliteStatement& TSqliteStatement::Bind(int index, std::int64_t number)
{
    Check(sqlite3_bind_int64(m_statement.get(), index, number));
    return *this;
}

bool TSqliteStatement::Step()
{
    const int result = sqlite3_step(m_statement.get());
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    Check(result);
    return false;
}

// Leaves the statement ready to run again with new parameters.
void TSqliteStatement::Run()
{
    while (Step()) {
    }
    sqlite3_reset(m_statement.get());
}

bool TSqliteStatement::IsNull(int column) const
{
    return sqlite3_column_type(m_statement.get(), column) == SQLITE_NULL;
}

bool TSqliteStatement::IsInteger(int column) const
{
    return sqlite3_column_type(m_statement.get(), column) == SQLITE_INTEGER;
}

std::int64_t TSqliteStatement::Integer(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string TSqliteStatement::Text(int column) const
{
    const auto* text = sqlite3_column_text(m_statement.get(), column);
    const int size = sqlite3_column_bytes(m_statement.get(), column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

void TSqliteStatement::Check(int result) const
{
    if (result != SQLITE_OK) {
        throw LastSqliteError(m_connection.Handle(), result);
    }
}
