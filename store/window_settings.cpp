// The main window's remembered size: three integer values beside the settings.
#include <algorithm>
#include <array>
#include <vector>

#include "store/reg_options.h"
#include "store/store_work.h"

namespace {

constexpr std::array<const char*, 3> PlacementNames{"windowWidth", "windowHeight", "windowState"};

} // namespace

// A read, so another program's write never holds up the window.
std::optional<TWindowPlacement> TRegOptions::ReadWindowPlacement()
{
    return RunStoreWork(
        m_databasePath, TStoreAccess::Read, PlacementNames[0],
        [this](TStoreWork& work) -> std::optional<TWindowPlacement> {
            const TRegistryStore& store = work.Store();
            const std::vector<std::string> names =
                store.KeyExists(KeyPath) ? store.ValueNames(KeyPath) : std::vector<std::string>();
            std::array<std::uint32_t, PlacementNames.size()> values{};
            for (std::size_t index = 0; index < PlacementNames.size(); ++index) {
                if (std::find(names.begin(), names.end(), PlacementNames[index]) == names.end()) {
                    return std::nullopt;
                }
                work.Naming(PlacementNames[index]);
                values[index] = store.ReadInteger(KeyPath, PlacementNames[index]);
            }
            return TWindowPlacement{values[0], values[1], values[2]};
        });
}

void TRegOptions::WriteWindowPlacement(const TWindowPlacement& placement)
{
    const std::array<TNamedInteger, PlacementNames.size()> values{{
        {PlacementNames[0], placement.Width},
        {PlacementNames[1], placement.Height},
        {PlacementNames[2], placement.State},
    }};
    WriteIntegers(values);
}
