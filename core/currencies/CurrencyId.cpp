/*
 * Turns currency ids into their member names and back. The trip is one-way for a number without a
 * member: 3 becomes "3", which is not a member name and does not parse.
 */
#include "core/currencies/CurrencyId.h"

#include "core/saves/MemberName.h"

namespace zorez::currencies {

std::string ToString(CurrencyId id) {
    switch (id) {
        case CurrencyId::Soft: return "Soft";
        case CurrencyId::Cookie: return "Cookie";
        case CurrencyId::Tickets: return "Tickets";
        case CurrencyId::PlayerEnergyPoints: return "PlayerEnergyPoints";
        case CurrencyId::Gems: return "Gems";
        case CurrencyId::Cashiers: return "Cashiers";
        case CurrencyId::Servers: return "Servers";
        case CurrencyId::Miners: return "Miners";
        case CurrencyId::Porters: return "Porters";
        case CurrencyId::Converter1: return "Converter1";
        case CurrencyId::Converter2: return "Converter2";
        case CurrencyId::Converter3: return "Converter3";
        case CurrencyId::Converter4: return "Converter4";
        case CurrencyId::Converter5: return "Converter5";
        case CurrencyId::Converter6: return "Converter6";
    }
    // Reached by values with no case above, such as a number read from a save.
    return std::to_string(static_cast<std::int32_t>(id));
}

// The bounds are the lowest and highest member values, Soft and Converter6; a new member outside
// them needs them moved.
bool TryParse(std::string_view name, CurrencyId& id) { return saves::ParseMemberName(name, 0, 106, id); }

}  // namespace zorez::currencies
