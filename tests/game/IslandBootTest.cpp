#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/saves/SaveAssets.h"
#include "core/saves/SaveData.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentTypes.h"
#include "game/Game.h"
#include "tests/support/EngineFixture.h"

namespace {

using zorez::game::Game;
using zorez::saves::SaveAssets;
using zorez::saves::SaveData;

class IslandBootTest : public zorez::testing::EngineTest {
protected:
    IslandBootTest() {
        zorez::game::RegisterAllComponentTypes();
        SaveAssets::SetStore(store);
    }
    ~IslandBootTest() override { SaveAssets::SetStore(nullptr); }

    // A saved game on that island, written the way the game writes it.
    void SaveIsland(int island) {
        SaveData save(store);
        save.Load();
        save.LevelsSave().Level = island;
        save.Save();
        SaveAssets::SetStore(store);
    }
    // The boot scene, then frames until the gates have opened an island.
    void Boot() {
        ASSERT_TRUE(engine().Scenes().LoadScene(0));
        engine().StepSeconds(3.f);
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
};

// The boot opens the saved island (the last one past the end) through the
// gates, and its Game builds every service without an error.
TEST_F(IslandBootTest, TheBootOpensTheSavedIslandAndBuildsItsServices) {
    const struct {
        const char* name;
        int savedIsland;  // -1: no save at all
        int sceneIndex;
    } cases[] = {
        {"fresh save", -1, 2}, {"island 1", 0, 2}, {"island 2", 1, 3}, {"island 3", 2, 4}, {"past the last", 7, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store = std::make_shared<engine::MemoryPreferenceStore>();
        SaveAssets::SetStore(store);
        if (c.savedIsland >= 0) SaveIsland(c.savedIsland);
        log.Clear();
        Boot();
        engine::Scene* active = engine().ActiveScene();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->buildIndex(), c.sceneIndex);
        Game* game = Game::Instance();
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->IsInitialized());
        EXPECT_EQ(game->SaveData()->LevelsSave().Level, c.savedIsland < 0 ? 0 : c.savedIsland);
        EXPECT_TRUE(log.Contains("Game: island services built"));
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
}

// The boot waits half a second of game time before the gates close.
TEST_F(IslandBootTest, TheBootWaitsHalfASecondOfGameTime) {
    ASSERT_TRUE(engine().Scenes().LoadScene(0));
    engine().SetTimeScale(0.f);
    engine().StepSeconds(2.f);
    EXPECT_EQ(engine().ActiveScene()->buildIndex(), 0);
    // Asking for the island's root during the boot makes none.
    EXPECT_EQ(Game::Current(), nullptr);
    engine().SetTimeScale(1.f);
    engine().StepSeconds(0.45f);
    EXPECT_EQ(engine().ActiveScene()->buildIndex(), 0);
    engine().StepSeconds(2.f);
    EXPECT_EQ(engine().ActiveScene()->buildIndex(), 2);
    ASSERT_NE(Game::Current(), nullptr);
    EXPECT_TRUE(Game::Current()->IsInitialized());
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

}  // namespace
