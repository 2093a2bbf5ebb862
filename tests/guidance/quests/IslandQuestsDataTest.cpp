/*
 * Loads the shipped quest and place data of three islands and checks them against each other, pack
 * by pack. It runs on the real files, so an edit to the data alone can make it fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/StaticDataLoader.h"
#include "guidance/GuidanceComponents.h"
#include "guidance/quests/QuestsStaticData.h"
#include "guidance/quests/types/QuestBuild.h"
#include "tests/support/EngineFixture.h"
#include "upgrades/UpgradesComponents.h"
#include "upgrades/places/LockedPlacesStaticData.h"

namespace zorez::quests {
namespace {

class IslandQuestsDataTest : public zorez::testing::EngineTest {};

// Each island's packs name quests it has, with rewards, and build only places of that island;
// a pack fits the quest list's five rows.
TEST_F(IslandQuestsDataTest, EveryPackQuestHasItsPrototypeAndBuildsAPlaceOfItsIsland) {
    guidance::RegisterGuidanceComponents();
    upgrades::RegisterUpgradesComponents();
    data::StaticDataLoader loader(ZOREZ_DATA_DIR);
    for (const std::string island : {"Level1", "Level2", "Level3"}) {
        SCOPED_TRACE(island);
        auto quests = loader.Load<QuestsStaticData>("static/" + island + "/QuestsStaticData.json");
        auto places = loader.Load<lockedplaces::LockedPlacesStaticData>("static/" + island + "/LockedPlacesStaticData.json");
        ASSERT_NE(quests, nullptr);
        ASSERT_NE(places, nullptr);
        quests->Initialize();
        // Without a pack the loop below would check nothing and the test would pass.
        ASSERT_GT(quests->GetLevelsCount(), 0);
        for (int level = 0; level < quests->GetLevelsCount(); ++level) {
            EXPECT_GE(quests->GetQuestsByLevel(level).size(), 3u) << level;
            EXPECT_LE(quests->GetQuestsByLevel(level).size(), 5u) << level;
            ASSERT_NE(quests->GetReward(level), nullptr);
            EXPECT_FALSE(quests->GetReward(level)->empty()) << level;
            for (QuestId id : quests->GetQuestsByLevel(level)) {
                auto quest = quests->GetQuest(id);
                // Other quest types give null here and are skipped, as only build quests name a
                // place to look up.
                if (auto* build = dynamic_cast<QuestBuild*>(quest.get())) {
                    EXPECT_TRUE(places->UnlockConditions().Contains(build->PlaceId())) << ToString(id);
                }
            }
        }
        // A quest id without a prototype does not fail the lookup; it logs this text and yields a
        // default quest, so the log is where a gap shows.
        EXPECT_FALSE(log.Contains("not found, returning default quest"));
    }
    // Checked once, after the loader has read both files of each island.
    EXPECT_FALSE(loader.HasErrors());
}

}  // namespace
}  // namespace zorez::quests
