// Whether a table of proven deal numbers can be trusted as it stands.
#include "game/proven_deals.h"

std::optional<const char*> DealTableFault(const TProvenDealTable& table,
                                          std::uint32_t maxDealNumber)
{
    if (table.Numbers.empty()) {
        return "it is empty";
    }
    for (std::size_t i = 0; i < table.Numbers.size(); ++i) {
        const std::uint32_t number = table.Numbers[i];
        if (number < 1 || number > maxDealNumber) {
            return "a number is out of range";
        }
        if (i > 0 && number <= table.Numbers[i - 1]) {
            return "its numbers are not in ascending order";
        }
    }
    if (DealTableChecksum(table.Numbers) != table.Checksum) {
        return "its checksum does not match";
    }
    return std::nullopt;
}
