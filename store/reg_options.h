// The player's four settings and the table of the last 31 results, kept in a
// small registry-like store. Every operation opens the store, does its one
// piece of work in one transaction, and closes it again.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr int MaxScoreRecords = 31;

// The main window's size in logical pixels and its state (0 normal,
// 1 maximised, 2 full screen), one value each: windowWidth, windowHeight,
// windowState.
struct TWindowPlacement {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint32_t State = 0;
};

class TRegOptions {
public:
    // Uses $XDG_CONFIG_HOME/velumi/registry.sqlite3 (~/.config when unset or empty).
    TRegOptions();
    explicit TRegOptions(std::filesystem::path databasePath);

    const std::string KeyPath = "Software\\velumi\\";

    // Writes the defaults (face 1, bgd 1, mapId 0, hintSpeed 1) when the key
    // is missing or holds fewer than four values; true when it wrote them.
    bool EnsureDefaults();

    std::uint8_t ReadFace();
    void WriteFace(std::uint8_t value);
    std::uint8_t ReadBackground();
    void WriteBackground(std::uint8_t value);
    std::uint8_t ReadMapId();
    void WriteMapId(std::uint8_t value);
    std::uint8_t ReadHintSpeed();
    void WriteHintSpeed(std::uint8_t value);

    // Nothing when never stored, or when the store cannot give all three.
    std::optional<TWindowPlacement> ReadWindowPlacement();
    // Store errors pass through as TStoreError.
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
    std::string ScoresKeyPath() const { return KeyPath + "/scores/"; }

    std::filesystem::path m_databasePath;
};
