/*
 * Turns helper ids into text and back: 0 gives "Default", while 7, having no member, gives "7".
 */
#include "guidance/dialogue/HelperId.h"

#include "core/saves/MemberName.h"

namespace zorez::dialogue {

std::string ToString(HelperId id) {
    const auto value = static_cast<std::int32_t>(id);
    if (value == 0) return "Default";
    return std::to_string(value);
}

bool TryParse(std::string_view name, HelperId& id) { return saves::ParseMemberName(name, 0, 0, id); }

}  // namespace zorez::dialogue
