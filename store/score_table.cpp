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

#include "store/reg_options.h"
#include "store/score_record.h"
#include "store/store_work.h"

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
void AppendRecord(TStoreWork& work, const std::string& key, const std::string& record)
{
    TRegistryStore& store = work.Store();
    const std::vector<std::string> names = RecordNames(store.ValueNames(key));
    const std::size_t kept = std::min<std::size_t>(names.size(), MaxScoreRecords - 1);
    const std::size_t dropped = names.size() - kept;
    for (std::size_t i = 0; i < dropped; ++i) {
        work.Naming(names[i]);
        store.DeleteValue(key, names[i]);
    }
    for (std::size_t i = 0; i < kept; ++i) {
        const std::string number = std::to_string(i + 1);
        work.Naming(number);
        if (names[dropped + i] != number) {
            store.RenameValue(key, names[dropped + i], number);
        }
    }
    const std::string number = std::to_string(kept + 1);
    work.Naming(number);
    store.WriteString(key, number, record);
}

// A record read, or the fault of the stored data, raised after the commit
// that keeps a key the read created.
struct TStoredRecord {
    std::optional<std::string> Record;
    std::optional<TStoreError> Fault;
};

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
    RunStoreWork(m_databasePath, TStoreAccess::Write, "1", [&](TStoreWork& work) {
        work.CreateKey(key);
        AppendRecord(work, key, record);
    });
}

// Counts every value of the key, as the table's reader expects; a numbered
// value missing within the count reads as an empty record.
std::optional<std::string> TRegOptions::ReadScore(std::uint8_t number)
{
    const std::string name = std::to_string(number);
    std::error_code unknown;
    const bool existed = std::filesystem::symlink_status(m_databasePath, unknown).type() !=
                         std::filesystem::file_type::not_found;
    const auto readRecord = [&](TStoreWork& work) {
        TRegistryStore& store = work.Store();
        const std::string key = ScoresKeyPath();
        TStoredRecord found;
        if (!store.CreateKey(key) || number < 1 || number > store.ValueNames(key).size()) {
            return found;
        }
        try {
            found.Record = store.ReadString(key, name);
        } catch (const TStoreError& error) {
            found.Fault = error;
        }
        return found;
    };
    TStoredRecord stored;
    try {
        stored = RunStoreWork(m_databasePath, TStoreAccess::Read, name, readRecord);
    } catch (const TStoreError&) {
        // Nothing there and no place to make it: a first start, with an empty table.
        if (!existed) {
            return std::nullopt;
        }
        throw;
    }
    if (stored.Fault) {
        throw *stored.Fault;
    }
    return stored.Record;
}
