// Reading the settings once, and storing each change.
#include "store/settings_keeper.h"

#include <array>
#include <utility>
#include <vector>

#include "store/reg_options.h"
#include "store/store_error.h"

namespace {

std::uint8_t StoredByte(TRegOptions& store, TSetting setting)
{
    return static_cast<std::uint8_t>(InRangeOrDefault(setting, store.Read(setting) & 0xFFU));
}

// A setting added after the first four reads quietly as its default when it
// is missing or damaged: the player could not mend it.
std::uint32_t LaterSetting(TRegOptions& store, TSetting setting)
{
    try {
        return InRangeOrDefault(setting, store.Read(setting));
    } catch (const TStoreError&) {
        return SettingDefault(setting);
    }
}

std::string NotSavedText(const std::string& reason)
{
    return "The settings and scores cannot be saved; the game goes on with the settings it could "
           "read.\n" +
           reason;
}

// Every setting of the schema as stored, in the schema's order.
std::array<TSettingValue, SettingSchema.size()> StoredValues(const TGameSettings& settings)
{
    return {{
        {TSetting::Face, settings.FaceStyle},
        {TSetting::Background, settings.BackgroundIndex},
        {TSetting::MapId, StoredMapId(settings.MapNumber)},
        {TSetting::HintSpeed, settings.HintSpeed},
        {TSetting::Winnable, settings.WinnableDeals ? 1U : 0U},
        {TSetting::Speech, settings.Speech ? 1U : 0U},
        {TSetting::Romaji, settings.Romaji},
        {TSetting::LearnMode, settings.LearnMode},
    }};
}

std::vector<TSettingValue> ChangedValues(const TGameSettings& from, const TGameSettings& to)
{
    const auto before = StoredValues(from);
    const auto after = StoredValues(to);
    std::vector<TSettingValue> changed;
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (after[index].Value != before[index].Value) {
            changed.push_back(after[index]);
        }
    }
    return changed;
}

} // namespace

std::optional<std::string> TSettingsKeeper::Load()
{
    m_settings = TGameSettings{};
    m_accepted = m_settings;
    m_notSavedReason.clear();
    if (!m_store) {
        return std::nullopt;
    }
    std::optional<std::string> told = ReadAll();
    m_accepted = m_settings;
    return told;
}

std::optional<std::string> TSettingsKeeper::ReadAll()
{
    std::optional<std::string> told;
    bool firstStart = false;
    try {
        firstStart = m_store->EnsureDefaults();
    } catch (const TStoreError& error) {
        m_notSavedReason = error.what();
        told = NotSavedText(m_notSavedReason);
    }
    if (firstStart) {
        return told;
    }
    try {
        ReadOriginalFour();
    } catch (const TStoreError& error) {
        if (!told) {
            told = error.what();
        }
    }
    ReadLaterSettings();
    // A folder that takes no writes is read as it stands: the player hears
    // why nothing is saved now, not at the first change.
    if (m_notSavedReason.empty()) {
        if (std::string refusal = m_store->WriteRefusal(); !refusal.empty()) {
            m_notSavedReason = std::move(refusal);
            const std::string notSaved = NotSavedText(m_notSavedReason);
            told = told ? *told + "\n" + notSaved : notSaved;
        }
    }
    return told;
}

// In the order the game has always read them; the first failure ends the step.
void TSettingsKeeper::ReadOriginalFour()
{
    m_settings.FaceStyle = StoredByte(*m_store, TSetting::Face);
    m_settings.MapNumber = MapNumberFromStored(StoredByte(*m_store, TSetting::MapId));
    m_settings.BackgroundIndex = StoredByte(*m_store, TSetting::Background);
    m_settings.HintSpeed = StoredByte(*m_store, TSetting::HintSpeed);
}

void TSettingsKeeper::ReadLaterSettings()
{
    m_settings.WinnableDeals = LaterSetting(*m_store, TSetting::Winnable) != 0;
    m_settings.Speech = LaterSetting(*m_store, TSetting::Speech) != 0;
    m_settings.Romaji = static_cast<std::uint8_t>(LaterSetting(*m_store, TSetting::Romaji));
    m_settings.LearnMode = static_cast<std::uint8_t>(LaterSetting(*m_store, TSetting::LearnMode));
    try {
        m_settings.Placement = m_store->ReadWindowPlacement();
    } catch (const TStoreError&) {
        m_settings.Placement.reset();
    }
}

void TSettingsKeeper::Change(const TSettingsEdit& edit)
{
    edit(m_settings);
    TGameSettings accepted = m_accepted;
    edit(accepted);
    const TGameSettings before = std::exchange(m_accepted, accepted);
    if (!m_store || !m_notSavedReason.empty()) {
        return;
    }
    try {
        m_store->WriteSettings(ChangedValues(before, accepted));
        if (accepted.Placement && accepted.Placement != before.Placement) {
            m_store->WriteWindowPlacement(*accepted.Placement);
        }
    } catch (const TStoreError& error) {
        m_notSavedReason = error.what();
        throw;
    }
}
