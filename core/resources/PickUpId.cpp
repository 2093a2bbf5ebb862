/*
 * Converts pick-up ids to and from their member names.
 */
#include "core/resources/PickUpId.h"

#include "core/saves/MemberName.h"

namespace zorez::resources {

std::string ToString(PickUpId id) {
    switch (id) {
        case PickUpId::Res1_1: return "Res1_1";
        case PickUpId::Res1_5: return "Res1_5";
        case PickUpId::Res2_1: return "Res2_1";
        case PickUpId::Res2_5: return "Res2_5";
        case PickUpId::Res3_1: return "Res3_1";
        case PickUpId::Res3_5: return "Res3_5";
        case PickUpId::Res4_1: return "Res4_1";
        case PickUpId::Res4_5: return "Res4_5";
        case PickUpId::Res5_1: return "Res5_1";
        case PickUpId::Res5_5: return "Res5_5";
        case PickUpId::Cookie: return "Cookie";
    }
    // Reached by values without a member, which the gaps in the numbering allow: 3 gives "3".
    return std::to_string(static_cast<std::int32_t>(id));
}

// The bounds 1 and 100 are the lowest and highest members, so a new id outside them needs them
// widened.
bool TryParse(std::string_view name, PickUpId& id) { return saves::ParseMemberName(name, 1, 100, id); }

}  // namespace zorez::resources
