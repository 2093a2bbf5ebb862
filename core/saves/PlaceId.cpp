/*
 * Turns place ids into their member names and back. The parser has no table of its own: it tries
 * the numbers of its range through ToString until the text matches, so a name is written once, in
 * the switch.
 */
#include "core/saves/PlaceId.h"

#include "core/saves/MemberName.h"

namespace zorez::places {

std::string ToString(PlaceId id) {
    switch (id) {
        case PlaceId::Undefined: return "Undefined";
        case PlaceId::Converter1: return "Converter1";
        case PlaceId::Converter2: return "Converter2";
        case PlaceId::Converter3: return "Converter3";
        case PlaceId::Converter4: return "Converter4";
        case PlaceId::Converter5: return "Converter5";
        case PlaceId::Converter6: return "Converter6";
        case PlaceId::Storage1: return "Storage1";
        case PlaceId::Storage2: return "Storage2";
        case PlaceId::Storage3: return "Storage3";
        case PlaceId::Storage4: return "Storage4";
        case PlaceId::Storage5: return "Storage5";
        case PlaceId::Storage6: return "Storage6";
        case PlaceId::Servers: return "Servers";
        case PlaceId::Miners: return "Miners";
        case PlaceId::CashierGrades: return "CashierGrades";
        case PlaceId::CookieSpawner: return "CookieSpawner";
        case PlaceId::Porters: return "Porters";
        case PlaceId::Door1: return "Door1";
        case PlaceId::Door2: return "Door2";
        case PlaceId::Door3: return "Door3";
        case PlaceId::Door4: return "Door4";
        case PlaceId::Door5: return "Door5";
        case PlaceId::Door6: return "Door6";
        case PlaceId::Door7: return "Door7";
    }
    // Reached for numbers in the gaps, such as 7, which gives "7"; ParseMemberName refuses a
    // leading digit, so that text never parses back.
    return std::to_string(static_cast<std::int32_t>(id));
}

// 307 is Door7, the highest member, and the bound is inclusive; a higher id needs it raised or its
// name won't parse. On failure id keeps its value.
bool TryParse(std::string_view name, PlaceId& id) { return saves::ParseMemberName(name, 0, 307, id); }

}  // namespace zorez::places
