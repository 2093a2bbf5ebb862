/*
 * Translates progress flags to and from their member names, with the switch as the table of names.
 */
#include "core/saves/CheckId.h"

#include "core/saves/MemberName.h"

namespace zorez::checks {

std::string ToString(CheckId id) {
    // There is no default case, so compilers that check enum switches can report a member without
    // a name. A number in a gap, such as 15, leaves the switch and gives "15".
    switch (id) {
        case CheckId::TutorialStarted: return "TutorialStarted";
        case CheckId::SawPickedUp: return "SawPickedUp";
        case CheckId::FirstBloodDone: return "FirstBloodDone";
        case CheckId::MoveItemsToStorage: return "MoveItemsToStorage";
        case CheckId::TakeQuestRewards: return "TakeQuestRewards";
        case CheckId::HuntAndGrade: return "HuntAndGrade";
        case CheckId::BuildCashier: return "BuildCashier";
        case CheckId::LevelUp: return "LevelUp";
        case CheckId::CardGrade: return "CardGrade";
        case CheckId::Level2Started: return "Level2Started";
        case CheckId::Level2TutorialEnded: return "Level2TutorialEnded";
        case CheckId::Level3Started: return "Level3Started";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}

// The bounds 1 and 30 are the lowest and highest member numbers and have to follow the enum if it
// grows past them.
bool TryParse(std::string_view name, CheckId& id) { return saves::ParseMemberName(name, 1, 30, id); }

}  // namespace zorez::checks
