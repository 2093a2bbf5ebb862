/*
 * Builds quest names from their numbers and parses a name by trying the numbers in turn.
 */
#include "core/saves/QuestId.h"

#include "core/saves/MemberName.h"

namespace zorez::quests {

std::string ToString(QuestId id) {
    const auto value = static_cast<std::int32_t>(id);
    if (value == 0) return "None";
    // Must precede the range test, which would give Quest_22; as it stands, the text "Quest_22"
    // parses to nothing.
    if (value == 22) return "Quest_22_8_5";
    if (value == 51) return "Quest_51_Boss1_map2";
    if (value >= 1 && value <= 177) return "Quest_" + std::to_string(value);
    return std::to_string(value);
}

bool TryParse(std::string_view name, QuestId& id) { return saves::ParseMemberName(name, 0, 177, id); }

}  // namespace zorez::quests
