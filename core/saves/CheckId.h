#pragma once
// The saved progress flags; the numbers are stored in the save and group the
// flags by island (1 to 9 the first island, 20 and 21 the second, 30 the third).
#include <cstdint>
#include <string>
#include <string_view>

namespace zorez::checks {

enum class CheckId : std::int32_t {
    TutorialStarted = 1,
    SawPickedUp = 2,
    FirstBloodDone = 3,
    MoveItemsToStorage = 4,
    TakeQuestRewards = 5,
    HuntAndGrade = 6,
    BuildCashier = 7,
    LevelUp = 8,
    CardGrade = 9,
    Level2Started = 20,
    Level2TutorialEnded = 21,
    Level3Started = 30,
};

// The member name, or the number for a value without a member.
std::string ToString(CheckId id);
// The id named by its member name; false for any other text.
bool TryParse(std::string_view name, CheckId& id);

}  // namespace zorez::checks
