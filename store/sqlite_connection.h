// One open SQLite database connection, closed when the object goes.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;

class TSqliteConnection {
public:
    // Opens the file for reading and writing, creating it when missing.
    // Raises TSqliteError when it cannot be opened.
    explicit TSqliteConnection(const std::filesystem::path& file);

    void Execute(std::string_view sql);
    bool IsReadOnly() const;
    sqlite3* Handle() const { return m_handle.get(); }

private:
    struct TCloser {
        void operator()(sqlite3* handle) const;
    };
    std::unique_ptr<sqlite3, TCloser> m_handle;
};
