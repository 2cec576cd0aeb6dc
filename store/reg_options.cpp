// The settings of SettingSchema: reading, writing and writing the defaults.
#include "store/reg_options.h"

#include <algorithm>

#include "store/config_path.h"
#include "store/error_texts.h"
#include "store/registry_store.h"
#include "store/sqlite_error.h"

namespace {

std::string NameOf(TSetting setting)
{
    return SettingSpec(setting).Name;
}

} // namespace

TRegOptions::TRegOptions() : m_databasePath(DefaultDatabasePath()) {}

TRegOptions::TRegOptions(std::filesystem::path databasePath)
    : m_databasePath(std::move(databasePath))
{
}

// A key with four or more values of any names is left alone, apart from
// settings added after the first four, which get their default when missing.
bool TRegOptions::EnsureDefaults()
{
    const std::string firstName = SettingSchema.front().Name;
    const auto store = TRegistryStore::Open(m_databasePath);
    if (!store) {
        throw SetDataError(firstName);
    }
    std::string writing = firstName;
    try {
        const bool started =
            store->KeyExists(KeyPath) && store->ValueNames(KeyPath).size() >= FirstStartValueCount;
        if (!started && !store->CreateKey(KeyPath)) {
            throw SetDataError(firstName);
        }
        const auto names = store->ValueNames(KeyPath);
        for (std::size_t i = started ? FirstStartValueCount : 0; i < SettingSchema.size(); ++i) {
            writing = SettingSchema[i].Name;
            if (!started || std::find(names.begin(), names.end(), writing) == names.end()) {
                store->WriteInteger(KeyPath, writing, SettingSchema[i].Default);
            }
        }
        // A failed commit stores none of them.
        writing = firstName;
        store->Commit();
        return !started;
    } catch (const TSqliteError&) {
        throw SetDataError(writing);
    }
}

// A key created by a read stays, also when the read fails.
std::uint32_t TRegOptions::Read(TSetting setting)
{
    const std::string name = NameOf(setting);
    const auto store = TRegistryStore::Open(m_databasePath);
    if (!store) {
        throw GetDataError(name);
    }
    try {
        if (!store->CreateKey(KeyPath)) {
            throw GetDataError(name);
        }
        std::optional<TStoreError> fault;
        std::uint32_t value = 0;
        try {
            value = store->ReadInteger(KeyPath, name);
        } catch (const TStoreError& error) {
            fault = error;
        }
        store->Commit();
        if (fault) {
            throw *fault;
        }
        return value;
    } catch (const TSqliteError&) {
        throw GetDataError(name);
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
    const auto store = TRegistryStore::Open(m_databasePath);
    if (!store) {
        throw SetDataError(firstName);
    }
    std::string writing = firstName;
    try {
        if (!store->CreateKey(KeyPath)) {
            throw SetDataError(firstName);
        }
        for (const TSettingValue& value : values) {
            writing = NameOf(value.Setting);
            store->WriteInteger(KeyPath, writing, value.Value);
        }
        writing = firstName;
        store->Commit();
    } catch (const TSqliteError&) {
        throw SetDataError(writing);
    }
}
