#include "core/saves/CheckId.h"

namespace zorez::checks {

std::string ToString(CheckId id) {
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

}  // namespace zorez::checks
