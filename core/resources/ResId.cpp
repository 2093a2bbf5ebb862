/*
 * Converts resource ids to their member names and back.
 */
#include "core/resources/ResId.h"

#include "core/saves/MemberName.h"

namespace zorez::resources {

std::string ToString(ResId id) {
    switch (id) {
        case ResId::Res_1: return "Res_1";
        case ResId::Res_2: return "Res_2";
        case ResId::Res_3: return "Res_3";
        case ResId::Res_4: return "Res_4";
        case ResId::Res_5: return "Res_5";
        case ResId::Converted_1: return "Converted_1";
        case ResId::Converted_2: return "Converted_2";
        case ResId::Converted_3: return "Converted_3";
        case ResId::Converted_4: return "Converted_4";
        case ResId::Converted_5: return "Converted_5";
        case ResId::Converted_6: return "Converted_6";
    }
    // Reached by values without a member, such as those in the gap from 5 to 19: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(id));
}

// 0 and 25 are the lowest and highest member values; a member added outside them needs these
// bounds widened.
bool TryParse(std::string_view name, ResId& id) { return saves::ParseMemberName(name, 0, 25, id); }

}  // namespace zorez::resources
