// The main window's remembered size: three integer values beside the settings.
#include <array>

#include "store/error_texts.h"
#include "store/reg_options.h"
#include "store/registry_store.h"
#include "store/sqlite_error.h"
#include "store/store_error.h"

namespace {

constexpr std::array<const char*, 3> PlacementNames{"windowWidth", "windowHeight", "windowState"};

} // namespace

std::optional<TWindowPlacement> TRegOptions::ReadWindowPlacement()
{
    // A size that cannot be read is only a size forgotten: the window then
    // opens at its first-start size, and nothing is reported.
    try {
        const auto store = TRegistryStore::Open(m_databasePath);
        if (!store || !store->KeyExists(KeyPath)) {
            return std::nullopt;
        }
        std::array<std::uint32_t, PlacementNames.size()> values{};
        for (std::size_t index = 0; index < PlacementNames.size(); ++index) {
            values[index] = store->ReadInteger(KeyPath, PlacementNames[index]);
        }
        return TWindowPlacement{values[0], values[1], values[2]};
    } catch (const TStoreError&) {
        return std::nullopt;
    } catch (const TSqliteError&) {
        return std::nullopt;
    }
}

void TRegOptions::WriteWindowPlacement(const TWindowPlacement& placement)
{
    const std::array<std::uint32_t, PlacementNames.size()> values{placement.Width, placement.Height,
                                                                  placement.State};
    const auto store = TRegistryStore::Open(m_databasePath);
    if (!store) {
        throw SetDataError(PlacementNames[0]);
    }
    try {
        if (!store->CreateKey(KeyPath)) {
            throw SetDataError(PlacementNames[0]);
        }
        for (std::size_t index = 0; index < PlacementNames.size(); ++index) {
            store->WriteInteger(KeyPath, PlacementNames[index], values[index]);
        }
        store->Commit();
    } catch (const TSqliteError&) {
        throw SetDataError(PlacementNames[0]);
    }
}
