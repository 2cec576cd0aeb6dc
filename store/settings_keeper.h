// The one owner of the settings while the game runs: it reads them at
// start-up, hands them out, and writes every change through one function.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "store/settings.h"

class TRegOptions;

// Changes some settings in place.
using TSettingsEdit = std::function<void(TGameSettings&)>;

class TSettingsKeeper {
public:
    // Keeps the defaults in memory until a store is attached.
    TSettingsKeeper() = default;
    explicit TSettingsKeeper(TRegOptions& store) : m_store(&store) {}
    void Attach(TRegOptions& store) { m_store = &store; }

    // Start-up: writes the defaults on a first start, otherwise reads every
    // setting, each odd stored value standing in for its default. A setting
    // that cannot be read keeps its default; so do the rest of the four
    // original settings after one of them failed, as they have always been
    // read in one step. Returns what the player should be told once: the
    // error of the first failed read, or why the settings cannot be saved
    // (the store cannot be written, or its folder takes no writes).
    std::optional<std::string> Load();

    // The settings in use, a tried choice among them.
    const TGameSettings& Settings() const { return m_settings; }
    // The settings as the player last accepted them: stored, unless the store
    // has failed this run. Options shows these.
    const TGameSettings& Accepted() const { return m_accepted; }

    // Applies `edit` to the settings in use and to the accepted ones, and
    // stores what it changed in one transaction: a choice only tried is
    // never stored by another setting's change. Once the store has failed,
    // changes are kept for this run only: the player has been told why once.
    // A first failure raises TStoreError, the change still kept.
    void Change(const TSettingsEdit& edit);
    // Uses `settings` for now without storing them (a choice tried before it
    // is accepted, a test).
    void Adopt(const TGameSettings& settings) { m_settings = settings; }
    // Empty while changes are stored; else why they are not.
    const std::string& NotSavedReason() const { return m_notSavedReason; }

private:
    std::optional<std::string> ReadAll();
    void ReadOriginalFour();
    void ReadLaterSettings();

    TRegOptions* m_store = nullptr;
    TGameSettings m_settings;
    // As the store holds them, as far as this run knows, unless it failed.
    TGameSettings m_accepted;
    std::string m_notSavedReason;
};
