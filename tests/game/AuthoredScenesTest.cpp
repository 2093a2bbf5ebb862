/*
 * Loads the game's real scene files and checks what was authored in them, not the code alone. Each
 * test registers the component types, loads scenes by build index, runs frames so that components
 * start and then inspects the log, the HUD or the navigation mesh. Build indices 2, 3 and 4 are
 * the islands. The log is the main sign of a bad scene, so the per-scene checks clear it before
 * loading. Saves go to a store in memory, which keeps a player's save out of the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ComponentTypes.h"
#include "core/hud/UIContainer.h"
#include "core/saves/SaveAssets.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/tools/OverlayWorldUIFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/game/IslandRun.h"
#include "tests/support/EngineFixture.h"

namespace {

using zorez::views::hud::UIContainer;
namespace currencies = zorez::currencies;
namespace player = zorez::player;

// Each test gets a fresh, empty preference store, so the islands start as for a new player and
// nothing one test saves reaches another. The store is static and is taken out again at the end.
class AuthoredScenesTest : public zorez::testing::EngineTest {
protected:
    AuthoredScenesTest() { zorez::saves::SaveAssets::SetStore(std::make_shared<engine::MemoryPreferenceStore>()); }
    ~AuthoredScenesTest() override { zorez::saves::SaveAssets::SetStore(nullptr); }
};

TEST_F(AuthoredScenesTest, EveryBuiltSceneLoadsWithoutAnError) {
    // Scene files name their components by type, so the types have to be registered before the
    // first load.
    zorez::game::RegisterAllComponentTypes();
    auto& scenes = engine().Scenes();
    // With an empty build list the loop below would check nothing and the test would pass, so that
    // case is ruled out first.
    ASSERT_GT(scenes.SceneCountInBuildSettings(), 0);
    for (int index = 0; index < scenes.SceneCountInBuildSettings(); ++index) {
        ASSERT_TRUE(scenes.LoadScene(index)) << index;
        // Loading alone is not enough: the frames let components start, and errors raised then
        // land in the log as well.
        engine().StepFrames(zorez::testing::kIslandStartFrames);
    }
    // The log is not cleared between scenes, so this one pass covers them all. Each failure prints
    // the message that caused it.
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

// Each island scene carries the HUD, and its registry reaches every view.
TEST_F(AuthoredScenesTest, IslandScenesRegisterEveryHudView) {
    zorez::game::RegisterAllComponentTypes();
    auto& scenes = engine().Scenes();
    // Ties each island's build index to its file. The check against the build list stops the test
    // if the order has changed, instead of inspecting the wrong scene under the right name.
    const struct {
        int buildIndex;
        const char* file;
    } islands[] = {{2, "Level1.json"}, {3, "Level2.json"}, {4, "Level3.json"}};
    for (const auto& island : islands) {
        SCOPED_TRACE(island.file);
        ASSERT_LT(island.buildIndex, scenes.SceneCountInBuildSettings());
        ASSERT_EQ(scenes.BuildList()[static_cast<std::size_t>(island.buildIndex)], island.file);
        // Drops the previous island's messages, so that an error is reported under the scene that
        // logged it.
        log.Clear();
        ASSERT_TRUE(scenes.LoadScene(island.buildIndex));
        engine().StepFrames(zorez::testing::kIslandStartFrames);
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;

        // A missing HUD stops only this scene's checks.
        [&] {
            // An ASSERT that fails returns from the enclosing function, which here is the lambda,
            // so the loop goes on to the next island. The view checks after it use EXPECT, so one
            // run lists every missing view; the blocks below therefore test each pointer again
            // before using it.
            engine::Scene* scene = engine().ActiveScene();
            ASSERT_NE(scene, nullptr);
            engine::GameObject* hud = scene->FindRoot("HUD");
            ASSERT_NE(hud, nullptr);
            const UIContainer* container = hud->GetComponent<UIContainer>();
            ASSERT_NE(container, nullptr);
            EXPECT_NE(container->LevelUpMenuView(), nullptr);
            EXPECT_NE(container->InventoryView(), nullptr);
            EXPECT_NE(container->ProgressionView(), nullptr);
            EXPECT_NE(container->PlayerGradeUIView(), nullptr);
            EXPECT_NE(container->LevelsUIView(), nullptr);
            EXPECT_NE(container->MinersStorageUiView(), nullptr);
            EXPECT_NE(container->TooltipView(), nullptr);

            // The keyed rows and the parts the services drive resolve to their components.
            if (const auto* inventory = container->InventoryView()) {
                for (auto id : {currencies::CurrencyId::Soft, currencies::CurrencyId::Gems,
                                currencies::CurrencyId::PlayerEnergyPoints}) {
                    const auto* view = inventory->CurrencyUiViews().Find(id);
                    // Two things can be wrong: the id has no entry, or the entry exists but its
                    // reference leads to no component. Both are reported by name, and continue
                    // lets the remaining currencies be checked.
                    if (view == nullptr || view->get() == nullptr) {
                        ADD_FAILURE() << "no currency view for " << currencies::ToString(id);
                        continue;
                    }
                    EXPECT_NE(view->get()->CountText(), nullptr) << currencies::ToString(id);
                }
            }
            if (const auto* grade = container->PlayerGradeUIView()) {
                for (auto id : {player::PlayerParameterId::Hp, player::PlayerParameterId::Speed,
                                player::PlayerParameterId::BagSize, player::PlayerParameterId::Damage}) {
                    const auto* row = grade->ParameterViews().Find(id);
                    // As with the currencies, a missing row and a row with an unresolved reference
                    // both count as failures, and the other parameters are still checked.
                    if (row == nullptr || row->get() == nullptr) {
                        ADD_FAILURE() << "no parameter row for " << player::ToString(id);
                        continue;
                    }
                    EXPECT_NE(row->get()->CurrentValueText(), nullptr) << player::ToString(id);
                }
                EXPECT_NE(grade->NextParameterView(), nullptr);
                EXPECT_NE(grade->PlayerGradeLevelView(), nullptr);
                EXPECT_NE(grade->LevelsContainer(), nullptr);
                EXPECT_NE(grade->CurrencyView(), nullptr);
                EXPECT_NE(grade->LevelUpButton(), nullptr);
                EXPECT_NE(grade->OpenButton(), nullptr);
                EXPECT_NE(grade->CloseButton(), nullptr);
            }
            if (const auto* levelUp = container->LevelUpMenuView()) {
                EXPECT_NE(levelUp->CloseButton(), nullptr);
            }
            if (const auto* progression = container->ProgressionView()) {
                EXPECT_NE(progression->ProgressSlider(), nullptr);
                EXPECT_NE(progression->Star(), nullptr);
            }
            if (const auto* levels = container->LevelsUIView()) {
                EXPECT_NE(levels->MenuButtonView(), nullptr);
            }
        }();
    }
}

// The shared HUD keeps the authored defaults of its views: the level-up popup
// locks its close button for its 3 s delay and the 0.3 s pop of the rewards,
// and shows the tap hint 2 s later; the counters hide at zero; the panels
// over world targets float 1.5 m above them.
TEST_F(AuthoredScenesTest, TheSharedHudHoldsTheViewsDefaults) {
    zorez::game::RegisterAllComponentTypes();
    for (int island : {2, 3, 4}) {
        SCOPED_TRACE(island);
        ASSERT_TRUE(engine().Scenes().LoadScene(island));
        engine().StepFrames(zorez::testing::kIslandStartFrames);
        engine::GameObject* hud = engine().ActiveScene()->FindRoot("HUD");
        ASSERT_NE(hud, nullptr);
        const UIContainer* container = hud->GetComponent<UIContainer>();
        ASSERT_NE(container, nullptr);
        auto* levelUp = container->LevelUpMenuView();
        ASSERT_NE(levelUp, nullptr);
        ASSERT_NE(levelUp->CloseButton(), nullptr);
        // The hint is found by its path below the HUD, so renaming or moving either object in the
        // scene breaks this test.
        engine::Transform* hintObject = hud->transform()->Find("LevelUpMenu/TapToContinue");
        ASSERT_NE(hintObject, nullptr);
        auto* hint = hintObject->gameObject()->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(hint, nullptr);

        // Showing the popup starts its timing. The button unlocks at 3 + 0.3 = 3.3 s, so it is
        // still locked at 3.25 s and open at 3.4 s.
        levelUp->SetActive(true);
        engine().StepSeconds(3.25f);
        EXPECT_FALSE(levelUp->CloseButton()->interactable());
        engine().StepSeconds(0.15f);
        EXPECT_TRUE(levelUp->CloseButton()->interactable());
        // The hint is due 2 s after the unlock, at 5.3 s. This step reaches 5.2 s, where it is
        // still invisible; the next reaches 5.9 s, by which time its fade has finished.
        engine().StepSeconds(1.8f);
        EXPECT_EQ(hint->alpha(), 0.f);
        engine().StepSeconds(0.7f);
        EXPECT_EQ(hint->alpha(), 1.f);

        for (auto id : {currencies::CurrencyId::Soft, currencies::CurrencyId::Gems,
                        currencies::CurrencyId::PlayerEnergyPoints}) {
            const auto* view = container->InventoryView()->CurrencyUiViews().Find(id);
            // An ASSERT and not an EXPECT, because the next line uses the view.
            ASSERT_TRUE(view != nullptr && view->get() != nullptr) << currencies::ToString(id);
            EXPECT_TRUE(view->get()->IsHideOnZero()) << currencies::ToString(id);
        }
        for (const char* panel : {"MinersStorage", "Tooltip"}) {
            auto* follower = hud->transform()->Find(panel)->gameObject()->GetComponent<zorez::ui::tools::OverlayWorldUIFollower>();
            ASSERT_NE(follower, nullptr) << panel;
            // An exact comparison works here, since a float can hold 1.5 without rounding.
            EXPECT_EQ(follower->WorldUpOffset(), 1.5f) << panel;
        }
    }
}

// Each island's ground is one walkable mesh: the player's start stands on it,
// and every ground piece (caps, ridge, beach) is reached from there.
TEST_F(AuthoredScenesTest, TheIslandGroundIsOneWalkableMeshAroundTheStart) {
    zorez::game::RegisterAllComponentTypes();
    const struct {
        int buildIndex;
        // Points on the outer parts of each island, three or four apiece. They are coordinates of
        // the authored ground, so reshaping an island means choosing them again.
        std::vector<engine::Vector3> far;
    } islands[] = {
        {2, {{-17, 0, 21}, {17, 0, 21}, {0, 0, -29}}},
        {3, {{-23, 0, 25}, {35, 0, 15}, {0, 0, -33}}},
        {4, {{-43, 0, -19}, {0, 0, 45}, {27, 0, 29}, {0, 0, -37}}},
    };
    for (const auto& island : islands) {
        SCOPED_TRACE(island.buildIndex);
        log.Clear();
        ASSERT_TRUE(engine().Scenes().LoadScene(island.buildIndex));
        // One frame is enough, because this test needs only the ground and the start point and not
        // a running island.
        engine().StepFrames(1);
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
        engine::GameObject* start = engine().ActiveScene()->FindRoot("PlayerStart");
        ASSERT_NE(start, nullptr);
        const engine::Vector3 from = start->transform()->position();
        // The start may lie up to 0.5 away from the mesh and still count as standing on it.
        EXPECT_TRUE(engine::NavMesh::SamplePosition(from, 0.5f).hit);
        for (const engine::Vector3& to : island.far) {
            const auto path = engine::NavMesh::CalculatePath(from, to);
            // A path that is not complete means the point lies on a piece of mesh cut off from the
            // start. The message gives x and z, which tell the points apart since y is 0 for all
            // of them.
            EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << to.x << ", " << to.z;
        }
    }
}

}  // namespace
