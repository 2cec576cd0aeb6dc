// A failed SQLite call, with SQLite's result code kept for the caller to decide on.
#pragma once

#include <stdexcept>
#include <string>

class TSqliteError : public std::runtime_error {
public:
    TSqliteError(int code, const std::string& message) : std::runtime_error(message), m_code(code)
    {
    }

    // The primary result code (SQLITE_BUSY, SQLITE_NOTADB, ...).
    int Code() const { return m_code & 0xFF; }

private:
    int m_code;
};

struct sqlite3;

// The error of the last failed call on this connection. A disk that is full
// is named as such: SQLite may call that an I/O error.
TSqliteError LastSqliteError(sqlite3* handle, int code);
