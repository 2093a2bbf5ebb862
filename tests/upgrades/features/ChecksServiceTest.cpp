/*
 * Checks how one-time flags are set, removed and kept in the save's check set, and which events
 * that raises. The fixture writes the events into one shared list, so a test can compare their
 * order as well as their number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/saves/SaveData.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "upgrades/features/ChecksService.h"

namespace zorez::checks {
namespace {

class ChecksServiceTest : public ::testing::Test {
protected:
    ChecksServiceTest() {
        service.EventAdded.Add([this](CheckId id) { events.push_back("Added " + ToString(id)); });
        service.EventRemoved.Add([this](CheckId id) { events.push_back("Removed " + ToString(id)); });
        // The listener asks the service for the flag while the event is running, so the recorded
        // word proves that the flag had already changed by then.
        service.EventChange.Add([this] {
            events.push_back(std::string("Change ") + (service.IsChecked(CheckId::SawPickedUp) ? "set" : "clear"));
        });
    }

    // The service is built on this save's check set, so the save has to be declared first.
    saves::SaveData save{std::make_shared<engine::MemoryPreferenceStore>()};
    ChecksService service{save.Checks()};
    std::vector<std::string> events;
};

TEST_F(ChecksServiceTest, SettingTwiceRaisesAddedThenChangeOnceAndLeavesTheSaveClean) {
    for (int value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 30})
        EXPECT_FALSE(service.IsChecked(static_cast<CheckId>(value))) << value;
    service.SetCheck(CheckId::SawPickedUp);
    service.SetCheck(CheckId::SawPickedUp);
    EXPECT_EQ(events, (std::vector<std::string>{"Added SawPickedUp", "Change set"}));
    EXPECT_TRUE(save.Checks().Contains(CheckId::SawPickedUp));
    // The flag is in the set at once, yet setting it does not mark the save as changed.
    EXPECT_FALSE(save.IsDirty());
}

TEST_F(ChecksServiceTest, RemovingRaisesOnlyForASetFlag) {
    service.RemoveCheck(CheckId::SawPickedUp);
    EXPECT_TRUE(events.empty());
    service.SetCheck(CheckId::SawPickedUp);
    // Drops the events of SetCheck, so the comparison below sees the removal alone.
    events.clear();
    service.RemoveCheck(CheckId::SawPickedUp);
    EXPECT_EQ(events, (std::vector<std::string>{"Removed SawPickedUp", "Change clear"}));
    EXPECT_EQ(save.Checks().Count(), 0u);
}

TEST_F(ChecksServiceTest, BuyingAnIslandClearsOnlyTheSecondIslandsFlags) {
    for (CheckId id : {CheckId::TutorialStarted, CheckId::Level2Started, CheckId::Level2TutorialEnded,
                       CheckId::Level3Started})
        service.SetCheck(id);
    save.ResetLevelSaves();
    // A second service over the same set reads the flags as a newly started one would, without
    // leaning on anything the first holds.
    ChecksService next(save.Checks());
    EXPECT_TRUE(next.IsChecked(CheckId::TutorialStarted));
    EXPECT_TRUE(next.IsChecked(CheckId::Level3Started));
    EXPECT_FALSE(next.IsChecked(CheckId::Level2Started));
    EXPECT_FALSE(next.IsChecked(CheckId::Level2TutorialEnded));
}

}  // namespace
}  // namespace zorez::checks
