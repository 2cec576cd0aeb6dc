// One open SQLite database connection, closed when the object goes.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;

class TSqliteConnection {
public:
    enum class TMode {
        ReadWrite,  // creating the file when missing
        AsItStands, // reading only, trusting that no one changes the file meanwhile
    };

    // Raises TSqliteError when the file cannot be opened.
    explicit TSqliteConnection(const std::filesystem::path& file, TMode mode = TMode::ReadWrite);

    void Execute(std::string_view sql);
    sqlite3* Handle() const { return m_handle.get(); }

private:
    struct TCloser {
        void operator()(sqlite3* handle) const;
    };
    std::unique_ptr<sqlite3, TCloser> m_handle;
};
