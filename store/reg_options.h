// The player's settings and the table of the last 31 results, kept in a
// small registry-like store. Every operation opens the store, does its one
// piece of work in one transaction, and closes it again.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "store/setting_schema.h"
#include "store/settings.h"

inline constexpr int MaxScoreRecords = 31;

class TRegOptions {
public:
    // Uses $XDG_CONFIG_HOME/velumi/registry.sqlite3 (~/.config when unset or empty).
    TRegOptions();
    explicit TRegOptions(std::filesystem::path databasePath);

    const std::string KeyPath = "Software\\velumi\\";

    // Writes the defaults of SettingSchema when the key is missing or holds
    // fewer than four values; true when it wrote them.
    bool EnsureDefaults();
    // Why the file, which can still be read, takes no writes: its folder or
    // the file itself refuses them (a read-only mount, an immutable folder, a
    // write-protected file), as "'place': reason". Empty when nothing says so;
    // a full disk shows only when a write fails.
    std::string WriteRefusal() const;

    // Any setting of SettingSchema. A store that cannot be opened, a missing
    // value or one of another type raises TStoreError. Reads never wait for
    // another program's write; a failure of the file or of SQLite adds a
    // second line naming the file and the reason.
    std::uint32_t Read(TSetting setting);
    void Write(TSetting setting, std::uint32_t value);
    // All of them in one transaction: either every value is stored or none.
    void WriteSettings(std::span<const TSettingValue> values);
    void WriteSettings(std::initializer_list<TSettingValue> values)
    {
        WriteSettings(std::span<const TSettingValue>(values.begin(), values.size()));
    }

    // The low eight bits of each setting, as the game keeps them.
    std::uint8_t ReadFace() { return ReadByte(TSetting::Face); }
    void WriteFace(std::uint8_t value) { Write(TSetting::Face, value); }
    std::uint8_t ReadBackground() { return ReadByte(TSetting::Background); }
    void WriteBackground(std::uint8_t value) { Write(TSetting::Background, value); }
    std::uint8_t ReadMapId() { return ReadByte(TSetting::MapId); }
    void WriteMapId(std::uint8_t value) { Write(TSetting::MapId, value); }
    std::uint8_t ReadHintSpeed() { return ReadByte(TSetting::HintSpeed); }
    void WriteHintSpeed(std::uint8_t value) { Write(TSetting::HintSpeed, value); }

    // Nothing when never stored. A read: it never waits for another
    // program's write. Store errors pass through as TStoreError.
    std::optional<TWindowPlacement> ReadWindowPlacement();
    void WriteWindowPlacement(const TWindowPlacement& placement);

    // Appends one result, dropping the oldest once 31 are stored.
    void AddScore(const std::string& playerName, const std::string& scoreText, std::int32_t hints,
                  const std::string& mapName);
    // The same, dated at the given moment instead of now.
    void AddScore(const std::string& playerName, const std::string& scoreText, std::int32_t hints,
                  const std::string& mapName, std::chrono::system_clock::time_point moment);
    // Record 1 (the oldest) .. count; nothing for 0 or past the count.
    std::optional<std::string> ReadScore(std::uint8_t number);

    const std::filesystem::path& DatabasePath() const { return m_databasePath; }

private:
    struct TNamedInteger {
        std::string Name;
        std::uint32_t Value;
    };
    bool WriteDefaults();
    void WriteIntegers(std::span<const TNamedInteger> values);
    std::uint8_t ReadByte(TSetting setting)
    {
        return static_cast<std::uint8_t>(Read(setting) & 0xFFU);
    }
    std::string ScoresKeyPath() const { return KeyPath + "/scores/"; }

    std::filesystem::path m_databasePath;
};
