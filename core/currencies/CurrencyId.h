#pragma once
// Every kind of money; the values are fixed numbers, grouped by family, and are
// what the save stores.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorez::currencies {

enum class CurrencyId : std::int32_t {
    Soft = 0,
    Cookie = 1,
    Tickets = 2,
    PlayerEnergyPoints = 5,
    Gems = 6,
    Cashiers = 10,
    Servers = 11,
    Miners = 12,
    Porters = 13,
    Converter1 = 101,
    Converter2 = 102,
    Converter3 = 103,
    Converter4 = 104,
    Converter5 = 105,
    Converter6 = 106,
};

// The member name, or the number for a value without a member.
std::string ToString(CurrencyId id);
// The id named by its member name; false for any other text.
bool TryParse(std::string_view name, CurrencyId& id);

}  // namespace zorez::currencies
