/*
 * Translates giver ids to and from their member names, with the switch as the table of names.
 */
#include "core/saves/GiverId.h"

#include "core/saves/MemberName.h"

namespace zorez::givers {

std::string ToString(GiverId id) {
    switch (id) {
        case GiverId::Giver1: return "Giver1";
        case GiverId::Giver2: return "Giver2";
        case GiverId::Giver3: return "Giver3";
        case GiverId::Giver4: return "Giver4";
        case GiverId::Giver5: return "Giver5";
        case GiverId::Giver1Big: return "Giver1Big";
        case GiverId::Giver2Big: return "Giver2Big";
        case GiverId::Giver4Big: return "Giver4Big";
        case GiverId::Boss1: return "Boss1";
        case GiverId::Cookie: return "Cookie";
    }
    // Reached by numbers in the enum's gaps: 12, between Giver2Big and Giver4Big, gives "12".
    return std::to_string(static_cast<std::int32_t>(id));
}

// 0 and 100 are the numbers of Giver1 and Cookie, the two ends of the enum.
bool TryParse(std::string_view name, GiverId& id) { return saves::ParseMemberName(name, 0, 100, id); }

}  // namespace zorez::givers
