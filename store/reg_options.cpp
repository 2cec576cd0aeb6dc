// The settings of SettingSchema: reading, writing and writing the defaults.
#include "store/reg_options.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "store/config_path.h"
#include "store/error_texts.h"
#include "store/store_work.h"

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

// A read's value, or the fault of the stored data, raised after the commit
// that keeps a key the read created.
struct TStoredValue {
    std::uint32_t Value = 0;
    std::optional<TStoreError> Fault;
};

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
    const bool complete = RunStoreWork(
        m_databasePath, TStoreAccess::Read, TFailedAction::Set, SettingSchema.front().Name,
        [this](TStoreWork& work) { return MissingDefaults(work.Store(), KeyPath).Rows.empty(); });
    return !complete && WriteDefaults();
}

// SQLite's own refusal (CANTOPEN for a log it cannot make) names no reason a
// player could act on; the file system's does.
std::string TRegOptions::WriteRefusal() const
{
    for (const std::filesystem::path& place : {m_databasePath.parent_path(), m_databasePath}) {
        if (::access(place.c_str(), W_OK) != 0 && errno != ENOENT) {
            const int reason = errno;
            return QuotedFile(place) + ": " + std::generic_category().message(reason);
        }
    }
    return {};
}

// Decided again under the write lock: another copy of the game may have
// written them since the read.
bool TRegOptions::WriteDefaults()
{
    return RunStoreWork(
        m_databasePath, TStoreAccess::Write, SettingSchema.front().Name, [this](TStoreWork& work) {
            TRegistryStore& store = work.Store();
            const TMissingDefaults missing = MissingDefaults(store, KeyPath);
            if (missing.FirstStart) {
                work.CreateKey(KeyPath);
            }
            for (const std::size_t row : missing.Rows) {
                work.Naming(SettingSchema[row].Name);
                store.WriteInteger(KeyPath, SettingSchema[row].Name, SettingSchema[row].Default);
            }
            return missing.FirstStart;
        });
}

// A read that finds no key creates it, turning into a write by itself; the
// key stays, also when the read fails. A missing value or one of another type
// is the stored data's fault and raises its one line.
std::uint32_t TRegOptions::Read(TSetting setting)
{
    const std::string name = NameOf(setting);
    const TStoredValue value =
        RunStoreWork(m_databasePath, TStoreAccess::Read, name, [&](TStoreWork& work) {
            work.CreateKey(KeyPath);
            try {
                return TStoredValue{work.Store().ReadInteger(KeyPath, name), std::nullopt};
            } catch (const TStoreError& fault) {
                return TStoredValue{0, fault};
            }
        });
    if (value.Fault) {
        throw *value.Fault;
    }
    return value.Value;
}

void TRegOptions::Write(TSetting setting, std::uint32_t value)
{
    WriteSettings({TSettingValue{setting, value}});
}

void TRegOptions::WriteSettings(std::span<const TSettingValue> values)
{
    std::vector<TNamedInteger> named;
    for (const TSettingValue& value : values) {
        named.push_back({NameOf(value.Setting), value.Value});
    }
    WriteIntegers(named);
}

// One transaction: either every value is stored or none; a failure names the
// value being written.
void TRegOptions::WriteIntegers(std::span<const TNamedInteger> values)
{
    if (values.empty()) {
        return;
    }
    RunStoreWork(m_databasePath, TStoreAccess::Write, values.front().Name, [&](TStoreWork& work) {
        work.CreateKey(KeyPath);
        for (const TNamedInteger& value : values) {
            work.Naming(value.Name);
            work.Store().WriteInteger(KeyPath, value.Name, value.Value);
        }
    });
}
