// The table of the last results: appending a record and reading one back.
//
// Records are the values of the scores key named by decimal numbers, "1" the
// oldest. Appending renumbers them 1..n without gaps, keeping the newest
// MaxScoreRecords, so a table damaged by hand (gaps, too many records) is
// repaired and no record is overwritten. Values of other names are left alone.
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "store/error_texts.h"
#include "store/reg_options.h"
#include "store/registry_store.h"
#include "store/score_record.h"
#include "store/sqlite_error.h"

namespace {

bool IsRecordName(const std::string& name)
{
    return !name.empty() && name.front() != '0' &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Decimal names without leading zeros order by length first.
std::vector<std::string> RecordNames(const std::vector<std::string>& valueNames)
{
    std::vector<std::string> names;
    std::copy_if(valueNames.begin(), valueNames.end(), std::back_inserter(names), IsRecordName);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
}

// Renaming oldest first never meets a name still in use: each record moves to
// a number no higher than its own.
void AppendRecord(TRegistryStore& store, const std::string& key, const std::string& record,
                  std::string& writing)
{
    const std::vector<std::string> names = RecordNames(store.ValueNames(key));
    const std::size_t kept = std::min<std::size_t>(names.size(), MaxScoreRecords - 1);
    const std::size_t dropped = names.size() - kept;
    for (std::size_t i = 0; i < dropped; ++i) {
        writing = names[i];
        store.DeleteValue(key, names[i]);
    }
    for (std::size_t i = 0; i < kept; ++i) {
        writing = std::to_string(i + 1);
        if (names[dropped + i] != writing) {
            store.RenameValue(key, names[dropped + i], writing);
        }
    }
    writing = std::to_string(kept + 1);
    store.WriteString(key, writing, record);
}

} // namespace

void TRegOptions::AddScore(const std::string& playerName, const std::string& scoreText,
                           std::int32_t hints, const std::string& mapName)
{
    AddScore(playerName, scoreText, hints, mapName, std::chrono::system_clock::now());
}

// One transaction: after a failure the table is exactly as before.
void TRegOptions::AddScore(const std::string& playerName, const std::string& scoreText,
                           std::int32_t hints, const std::string& mapName,
                           std::chrono::system_clock::time_point moment)
{
    const std::string record =
        BuildScoreRecord(LocalDateTimeText(moment), playerName, scoreText, hints, mapName);
    const std::string key = ScoresKeyPath();
    const TRegistryStore::TOpening opening =
        TRegistryStore::OpenStore(m_databasePath, TStoreAccess::Write);
    if (!opening.Store) {
        throw SetDataError("1", m_databasePath, opening.Failure);
    }
    TRegistryStore& store = *opening.Store;
    std::string writing = "1";
    try {
        if (!store.CreateKey(key)) {
            throw SetDataError("1", m_databasePath, store.LastFailure());
        }
        AppendRecord(store, key, record, writing);
        store.Commit();
    } catch (const TSqliteError& error) {
        throw SetDataError(writing, m_databasePath, error.what());
    }
}

// Counts every value of the key, as the table's reader expects; a numbered
// value missing within the count reads as an empty record.
std::optional<std::string> TRegOptions::ReadScore(std::uint8_t number)
{
    const std::string name = std::to_string(number);
    const TRegistryStore::TOpening opening =
        TRegistryStore::OpenStore(m_databasePath, TStoreAccess::Read);
    if (!opening.Store) {
        // Nothing there and no place to make it: a first start, with an empty table.
        std::error_code unknown;
        if (std::filesystem::symlink_status(m_databasePath, unknown).type() ==
            std::filesystem::file_type::not_found) {
            return std::nullopt;
        }
        throw GetDataError(name, m_databasePath, opening.Failure);
    }
    const auto& store = opening.Store;
    try {
        const std::string key = ScoresKeyPath();
        if (!store->CreateKey(key)) {
            return std::nullopt;
        }
        std::optional<std::string> record;
        std::optional<TStoreError> fault;
        if (number >= 1 && number <= store->ValueNames(key).size()) {
            try {
                record = store->ReadString(key, name);
            } catch (const TStoreError& error) {
                fault = error;
            }
        }
        store->Commit();
        if (fault) {
            throw *fault;
        }
        return record;
    } catch (const TSqliteError& error) {
        throw GetDataError(name, m_databasePath, error.what());
    }
}
