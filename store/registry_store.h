// A small registry-like store on one SQLite file: keys named by backslash
// paths, each holding named 32-bit integer and string values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/sqlite_connection.h"
#include "store/sqlite_transaction.h"

// Value kinds, numbered as the registry numbers them.
enum class TValueType : int { String = 1, ExpandString = 2, Integer = 4 };

// What a store is opened for. A reader never waits for a writer: it sees the
// last committed state. A writer waits up to the busy timeout for another.
enum class TStoreAccess { Read, Write };

// One opened store: everything done through it is one transaction, committed
// by Commit and rolled back otherwise. A store opened for reading turns into a
// writer, starting its transaction afresh, at its first write.
class TRegistryStore {
public:
    struct TOpening {
        std::unique_ptr<TRegistryStore> Store;
        std::string Failure; // why there is no store
    };

    // No store when the file or its folder can neither be opened nor created;
    // raises TStoreError naming the file when it holds something other than a store.
    static TOpening OpenStore(const std::filesystem::path& file, TStoreAccess access);
    static std::unique_ptr<TRegistryStore> Open(const std::filesystem::path& file,
                                                TStoreAccess access);

    explicit TRegistryStore(const std::filesystem::path& file, TStoreAccess access,
                            TSqliteConnection::TMode mode = TSqliteConnection::TMode::ReadWrite);

    // True when the key exists afterwards; creates missing parents too.
    bool CreateKey(std::string_view keyPath);
    bool KeyExists(std::string_view keyPath) const;
    // In the order the values were created.
    std::vector<std::string> ValueNames(std::string_view keyPath) const;

    void WriteInteger(std::string_view keyPath, const std::string& name, std::uint32_t value);
    std::uint32_t ReadInteger(std::string_view keyPath, const std::string& name) const;
    void WriteString(std::string_view keyPath, const std::string& name, std::string_view text);
    // Empty when the value is missing; ends at the first zero byte.
    std::string ReadString(std::string_view keyPath, const std::string& name) const;
    void RenameValue(std::string_view keyPath, const std::string& from, const std::string& to);
    void DeleteValue(std::string_view keyPath, const std::string& name);

    void Commit();
    // SQLite's text for the last failed call on this store.
    std::string LastFailure() const;

private:
    void UseWriteAheadLog();
    void BeginTransaction(TStoreAccess access);
    void BeginWriting();
    void PrepareSchema();
    // Writes one value, replacing one of the same name; the data is bound by `bindData`.
    template <class TData>
    void WriteValue(std::string_view keyPath, const std::string& name, TValueType type, TData data);

    TSqliteConnection m_connection;
    std::optional<TSqliteTransaction> m_transaction;
    bool m_writing = false;
};
