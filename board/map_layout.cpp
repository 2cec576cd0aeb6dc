// Looking up a map's layout and name by map number.
#include "board/map_table.h"

namespace {

bool IsMapNumber(int mapNumber)
{
    return mapNumber >= 1 && mapNumber <= MapCount;
}

} // namespace

const TMapLayout& MapLayout(int mapNumber)
{
    return MapTable[static_cast<std::size_t>(IsMapNumber(mapNumber) ? mapNumber - 1 : 0)];
}

std::string MapName(int mapNumber)
{
    if (!IsMapNumber(mapNumber)) {
        return "currentMap: " + std::to_string(mapNumber);
    }
    return MapNames[static_cast<std::size_t>(mapNumber - 1)];
}
