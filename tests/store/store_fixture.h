// Test helpers: a private configuration folder and direct access to the database file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

// Points XDG_CONFIG_HOME at a fresh temporary folder for one test.
class TTestConfig {
public:
    TTestConfig()
    {
        if (!m_dir.isValid()) {
            throw std::runtime_error("no temporary folder");
        }
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    }

    std::filesystem::path Root() const { return m_dir.path().toStdString(); }
    std::filesystem::path DatabasePath() const { return Root() / "velumi" / "registry.sqlite3"; }

private:
    QTemporaryDir m_dir;
};

// Reads and changes the database behind the store's back, as a user with a
// database tool would.
class TRawDatabase {
public:
    explicit TRawDatabase(const std::filesystem::path& file)
    {
        std::filesystem::create_directories(file.parent_path());
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(file.c_str(), &handle);
        m_handle.reset(handle);
        if (result != SQLITE_OK) {
            throw std::runtime_error("cannot open test database");
        }
        sqlite3_busy_timeout(handle, 10000);
    }

    void Exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_handle.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error(message + " in: " + sql);
        }
    }

    // Each row as its columns joined by '|'; NULL as "NULL".
    QStringList Query(const std::string& sql)
    {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(m_handle.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string(sqlite3_errmsg(m_handle.get())) + " in: " + sql);
        }
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw,
                                                                             &sqlite3_finalize);
        QStringList rows;
        while (sqlite3_step(raw) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(raw); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
                columns << (text ? QString::fromUtf8(text, sqlite3_column_bytes(raw, i))
                                 : QStringLiteral("NULL"));
            }
            rows << columns.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The documented schema, made by hand.
    void CreateSchema()
    {
        Exec(R"(CREATE TABLE "key"(path TEXT PRIMARY KEY);
                CREATE TABLE "value"("key" TEXT NOT NULL REFERENCES "key"(path),
                    name TEXT NOT NULL, type INTEGER NOT NULL, data, PRIMARY KEY("key", name));)");
    }

    void CreateKey(const std::string& path)
    {
        Exec(R"(INSERT OR IGNORE INTO "key" VALUES('Software'), (')" + path + "');");
    }

    void SetValue(const std::string& key, const std::string& name, int type,
                  const std::string& sqlData)
    {
        Exec(R"(INSERT OR REPLACE INTO "value" VALUES(')" + key + "', '" + name + "', " +
             std::to_string(type) + ", " + sqlData + ");");
    }

private:
    struct TCloser {
        void operator()(sqlite3* handle) const { sqlite3_close(handle); }
    };
    std::unique_ptr<sqlite3, TCloser> m_handle;
};

inline const std::string SettingsKey = "Software\\velumi";
inline const std::string ScoresKey = "Software\\velumi\\/scores/";

inline QByteArray FileBytes(const std::filesystem::path& file)
{
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
