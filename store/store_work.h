// One piece of work on the settings file in one transaction. The caller says
// whether it reads or writes (a read never waits for another program's write
// lock), the work runs on the opened store, and the transaction commits when
// the work returns. Every failure of the file or of SQLite becomes one
// TStoreError: the failed read or write of the value being worked on, with the
// file and SQLite's reason on a second line. Errors of the stored data itself
// (TStoreError raised by the work) pass through unchanged.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "store/registry_store.h"
#include "store/sqlite_error.h"
#include "store/store_error.h"

// What a failure is told as: the failed read ("Failed to get data") or write
// ("Failed to set data") of a value.
enum class TFailedAction { Get, Set };

class TStoreWork {
public:
    // Raises the failure of `valueName` when the store cannot be opened.
    TStoreWork(const std::filesystem::path& file, TStoreAccess access, TFailedAction told,
               const std::string& valueName);

    TRegistryStore& Store() { return *m_store; }
    // Creates the key and its parents when missing; raises the failure otherwise.
    void CreateKey(std::string_view keyPath);
    // The value a failure from here on is about.
    void Naming(std::string valueName) { m_valueName = std::move(valueName); }
    // Commits; a failed commit stores nothing, so it is the first value's failure.
    void CommitAsFirst();
    // The read or write error of the value being worked on, with the file and the reason.
    TStoreError Failure(const std::string& reason) const;

private:
    std::filesystem::path m_file;
    TFailedAction m_told;
    std::string m_valueName;
    std::string m_firstValueName;
    std::unique_ptr<TRegistryStore> m_store;
};

// Runs `work(TStoreWork&)` in one transaction and returns what it returns.
template <class TWork>
auto RunStoreWork(const std::filesystem::path& file, TStoreAccess access, TFailedAction told,
                  const std::string& valueName, TWork&& work)
    -> std::invoke_result_t<TWork, TStoreWork&>
{
    TStoreWork job(file, access, told, valueName);
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<TWork, TStoreWork&>>) {
            std::forward<TWork>(work)(job);
            job.CommitAsFirst();
        } else {
            auto result = std::forward<TWork>(work)(job);
            job.CommitAsFirst();
            return result;
        }
    } catch (const TSqliteError& error) {
        throw job.Failure(error.what());
    }
}

// The same, with failures told as the read or write the access is.
template <class TWork>
auto RunStoreWork(const std::filesystem::path& file, TStoreAccess access,
                  const std::string& valueName, TWork&& work)
    -> std::invoke_result_t<TWork, TStoreWork&>
{
    const TFailedAction told =
        access == TStoreAccess::Read ? TFailedAction::Get : TFailedAction::Set;
    return RunStoreWork(file, access, told, valueName, std::forward<TWork>(work));
}
