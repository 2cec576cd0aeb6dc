// The four settings: reading, writing and writing the defaults.
#include "store/reg_options.h"

#include <array>
#include <string_view>

#include "store/config_path.h"
#include "store/error_texts.h"
#include "store/registry_store.h"
#include "store/sqlite_error.h"

namespace {

struct TDefault {
    const char* Name;
    std::uint8_t Value;
};

constexpr std::array<TDefault, 4> Defaults{
    {{"face", 1}, {"bgd", 1}, {"mapId", 0}, {"hintSpeed", 1}}};

// The default is returned only when the key can neither be opened nor created.
std::uint8_t ReadSetting(const std::filesystem::path& file, const std::string& keyPath,
                         const std::string& name, std::uint8_t fallback)
{
    const auto store = TRegistryStore::Open(file);
    if (!store) {
        return fallback;
    }
    try {
        if (!store->CreateKey(keyPath)) {
            return fallback;
        }
        std::optional<TStoreError> fault;
        std::uint8_t value = fallback;
        try {
            value = static_cast<std::uint8_t>(store->ReadInteger(keyPath, name) & 0xFFU);
        } catch (const TStoreError& error) {
            fault = error;
        }
        // A key created by this read stays, also when the read fails.
        store->Commit();
        if (fault) {
            throw *fault;
        }
        return value;
    } catch (const TSqliteError&) {
        throw GetDataError(name);
    }
}

void WriteSetting(const std::filesystem::path& file, const std::string& keyPath,
                  const std::string& name, std::uint8_t value)
{
    const auto store = TRegistryStore::Open(file);
    if (!store) {
        throw SetDataError(name);
    }
    try {
        if (!store->CreateKey(keyPath)) {
            throw SetDataError(name);
        }
        store->WriteInteger(keyPath, name, value);
        store->Commit();
    } catch (const TSqliteError&) {
        throw SetDataError(name);
    }
}

} // namespace

TRegOptions::TRegOptions() : m_databasePath(DefaultDatabasePath()) {}

TRegOptions::TRegOptions(std::filesystem::path databasePath)
    : m_databasePath(std::move(databasePath))
{
}

// A key with four or more values of any names is left alone.
bool TRegOptions::EnsureDefaults()
{
    const std::string firstName = Defaults.front().Name;
    const auto store = TRegistryStore::Open(m_databasePath);
    if (!store) {
        throw SetDataError(firstName);
    }
    std::string writing = firstName;
    try {
        if (store->KeyExists(KeyPath) && store->ValueNames(KeyPath).size() >= Defaults.size()) {
            store->Commit();
            return false;
        }
        if (!store->CreateKey(KeyPath)) {
            throw SetDataError(firstName);
        }
        for (const TDefault& setting : Defaults) {
            writing = setting.Name;
            store->WriteInteger(KeyPath, writing, setting.Value);
        }
        // A failed commit stores none of them.
        writing = firstName;
        store->Commit();
        return true;
    } catch (const TSqliteError&) {
        throw SetDataError(writing);
    }
}

std::uint8_t TRegOptions::ReadFace()
{
    return ReadSetting(m_databasePath, KeyPath, "face", 0);
}

void TRegOptions::WriteFace(std::uint8_t value)
{
    WriteSetting(m_databasePath, KeyPath, "face", value);
}

std::uint8_t TRegOptions::ReadBackground()
{
    return ReadSetting(m_databasePath, KeyPath, "bgd", 0);
}

void TRegOptions::WriteBackground(std::uint8_t value)
{
    WriteSetting(m_databasePath, KeyPath, "bgd", value);
}

std::uint8_t TRegOptions::ReadMapId()
{
    return ReadSetting(m_databasePath, KeyPath, "mapId", 0);
}

void TRegOptions::WriteMapId(std::uint8_t value)
{
    WriteSetting(m_databasePath, KeyPath, "mapId", value);
}

std::uint8_t TRegOptions::ReadHintSpeed()
{
    return ReadSetting(m_databasePath, KeyPath, "hintSpeed", 1);
}

void TRegOptions::WriteHintSpeed(std::uint8_t value)
{
    WriteSetting(m_databasePath, KeyPath, "hintSpeed", value);
}
