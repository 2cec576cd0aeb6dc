// One prepared SQLite statement with bound parameters, finalized when the object goes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TSqliteConnection;
struct sqlite3_stmt;

class TSqliteStatement {
public:
    TSqliteStatement(const TSqliteConnection& connection, std::string_view sql);

    // Parameters are numbered from 1, as in the SQL text (?1, ?2, ...).
    TSqliteStatement& Bind(int index, std::string_view text);
    TSqliteStatement& Bind(int index, std::int64_t number);

    // True while a row is available; false when the statement is done.
    bool Step();
    // Steps through to the end; the statement can then be bound and run again.
    void Run();

    bool IsNull(int column) const;
    bool IsInteger(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    struct TFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    void Check(int result) const;

    const TSqliteConnection& m_connection;
    std::unique_ptr<sqlite3_stmt, TFinalizer> m_statement;
};
