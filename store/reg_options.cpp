// The settings of SettingSchema: reading, writing and writing the defaults.
#include "store/reg_options.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "store/config_path.h"
#include "store/error_texts.h"
#include "store/registry_store.h"
#include "store/sqlite_error.h"

namespace {

std::string NameOf(TSetting setting)
{
    return SettingRowOf(setting).Name;
}

// A key with four or more values of any names has had its first start and is
// left alone, apart from settings added after the first four, which get their
// default when missing.
struct TMissingDefaults {
    bool FirstStart = false;
    std::vector<std::size_t> Rows; // of SettingSchema
};

TMissingDefaults MissingDefaults(const TRegistryStore& store, const std::string& key)
{
    const std::vector<std::string> names =
        store.KeyExists(key) ? store.ValueNames(key) : std::vector<std::string>();
    TMissingDefaults missing{names.size() < FirstStartValueCount, {}};
    for (std::size_t i = missing.FirstStart ? 0 : FirstStartValueCount; i < SettingSchema.size();
         ++i) {
        if (missing.FirstStart ||
            std::find(names.begin(), names.end(), SettingSchema[i].Name) == names.end()) {
            missing.Rows.push_back(i);
        }
    }
    return missing;
}

// The store, opened to write the settings; raises the write error of
// `firstName` with the file and the reason when it cannot be opened.
std::unique_ptr<TRegistryStore> OpenForWriting(const std::filesystem::path& databasePath,
                                               const std::string& firstName)
{
    TRegistryStore::TOpening opening = TRegistryStore::OpenStore(databasePath, TStoreAccess::Write);
    if (!opening.Store) {
        throw SetDataError(firstName, databasePath, opening.Failure);
    }
    return std::move(opening.Store);
}

} // namespace

TRegOptions::TRegOptions() : m_databasePath(DefaultDatabasePath()) {}

TRegOptions::TRegOptions(std::filesystem::path databasePath)
    : m_databasePath(std::move(databasePath))
{
}

// Every later start finds the settings in place, so this first only reads,
// which never waits for another program's write.
bool TRegOptions::EnsureDefaults()
{
    const std::string firstName = SettingSchema.front().Name;
    {
        // Closed before writing: a read of a new file already holds the write lock.
        const TRegistryStore::TOpening opening =
            TRegistryStore::OpenStore(m_databasePath, TStoreAccess::Read);
        if (!opening.Store) {
            throw SetDataError(firstName, m_databasePath, opening.Failure);
        }
        try {
            if (MissingDefaults(*opening.Store, KeyPath).Rows.empty()) {
                opening.Store->Commit();
                return false;
            }
        } catch (const TSqliteError& error) {
            throw SetDataError(firstName, m_databasePath, error.what());
        }
    }
    return WriteDefaults();
}

// Decided again under the write lock: another copy of the game may have
// written them since the read.
bool TRegOptions::WriteDefaults()
{
    const std::string firstName = SettingSchema.front().Name;
    const std::unique_ptr<TRegistryStore> opened = OpenForWriting(m_databasePath, firstName);
    TRegistryStore& store = *opened;
    std::string writing = firstName;
    try {
        const TMissingDefaults missing = MissingDefaults(store, KeyPath);
        if (missing.FirstStart && !store.CreateKey(KeyPath)) {
            throw SetDataError(firstName, m_databasePath, store.LastFailure());
        }
        for (const std::size_t row : missing.Rows) {
            writing = SettingSchema[row].Name;
            store.WriteInteger(KeyPath, writing, SettingSchema[row].Default);
        }
        // A failed commit stores none of them.
        writing = firstName;
        store.Commit();
        return missing.FirstStart;
    } catch (const TSqliteError& error) {
        throw SetDataError(writing, m_databasePath, error.what());
    }
}

// A read that finds no key creates it, turning into a write by itself; the
// key stays, also when the read fails. A missing value or one of another type
// is the stored data's fault and raises its one line.
std::uint32_t TRegOptions::Read(TSetting setting)
{
    const std::string name = NameOf(setting);
    const TRegistryStore::TOpening opening =
        TRegistryStore::OpenStore(m_databasePath, TStoreAccess::Read);
    if (!opening.Store) {
        throw GetDataError(name, m_databasePath, opening.Failure);
    }
    TRegistryStore& store = *opening.Store;
    try {
        if (!store.CreateKey(KeyPath)) {
            throw GetDataError(name, m_databasePath, store.LastFailure());
        }
        std::optional<TStoreError> fault;
        std::uint32_t value = 0;
        try {
            value = store.ReadInteger(KeyPath, name);
        } catch (const TStoreError& error) {
            fault = error;
        }
        store.Commit();
        if (fault) {
            throw *fault;
        }
        return value;
    } catch (const TSqliteError& error) {
        throw GetDataError(name, m_databasePath, error.what());
    }
}

void TRegOptions::Write(TSetting setting, std::uint32_t value)
{
    WriteSettings({TSettingValue{setting, value}});
}

void TRegOptions::WriteSettings(std::initializer_list<TSettingValue> values)
{
    if (values.size() == 0) {
        return;
    }
    const std::string firstName = NameOf(values.begin()->Setting);
    const std::unique_ptr<TRegistryStore> opened = OpenForWriting(m_databasePath, firstName);
    TRegistryStore& store = *opened;
    std::string writing = firstName;
    try {
        if (!store.CreateKey(KeyPath)) {
            throw SetDataError(firstName, m_databasePath, store.LastFailure());
        }
        for (const TSettingValue& value : values) {
            writing = NameOf(value.Setting);
            store.WriteInteger(KeyPath, writing, value.Value);
        }
        writing = firstName;
        store.Commit();
    } catch (const TSqliteError& error) {
        throw SetDataError(writing, m_databasePath, error.what());
    }
}
