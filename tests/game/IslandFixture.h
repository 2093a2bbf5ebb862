#pragma once
// An island scene on a save of the test's own, with the joystick to walk the
// real player around: the island tests' common ground.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "tests/game/IslandRun.h"
#include "core/saves/SaveAssets.h"
#include "core/saves/SaveData.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentTypes.h"
#include "game/Game.h"
#include "hunt/input/InputController.h"
#include "tests/support/EngineFixture.h"

namespace zorez::testing {

class IslandTest : public EngineTest {
protected:
    static constexpr int kIsland1 = 2;
    static constexpr int kIsland2 = 3;
    static constexpr int kIsland3 = 4;

    // The same seed for every island test: spawns, orders and giver moves
    // replay the same way on every run. Unless the test is about the islands'
    // tutorials, the save has their openings behind it: the tutorial island's
    // greeting (which switches the saw off until its pick-up) and the other
    // islands' introductions and first guided quests.
    explicit IslandTest(bool isTutorialAhead = false) {
        engine::Random::SetSeed(1);
        game::RegisterAllComponentTypes();
        saves::SaveAssets::SetStore(store);
        if (!isTutorialAhead)
            EditSave([](saves::SaveData& save) {
                for (checks::CheckId id : {checks::CheckId::TutorialStarted, checks::CheckId::Level2Started,
                                           checks::CheckId::Level2TutorialEnded, checks::CheckId::Level3Started})
                    save.Checks().Add(id);
            });
    }
    ~IslandTest() override { saves::SaveAssets::SetStore(nullptr); }

    // Writes the saved game as edited, the way the game writes it, and loads
    // it as the boot does; the next island plays it.
    void EditSave(const std::function<void(saves::SaveData&)>& edit) {
        saves::SaveData save(store);
        save.Load();
        edit(save);
        save.Save();
        saves::SaveAssets::SetStore(store);
        saves::SaveAssets::Get(saves::SaveData::kAssetName)->Load();
    }
    // Marks the places unlocked and paid in the save.
    static void Buy(saves::SaveData& save, std::initializer_list<places::PlaceId> ids) {
        for (places::PlaceId id : ids) {
            save.LockedPlacesSave().UnlockState().Set(id, true);
            save.LockedPlacesSave().PayState().State().Set(id, true);
        }
    }
    // The island's scene, stepped until its services are built.
    game::Game& OpenIsland(int buildIndex) {
        EXPECT_TRUE(engine().Scenes().LoadScene(buildIndex));
        game::Game* game = StartIsland(engine());
        EXPECT_NE(game, nullptr);
        EXPECT_TRUE(game != nullptr && game->IsInitialized());
        return *game;
    }
    views::level::LevelView& Level() {
        return *engine().ActiveScene()->FindRoot("Level")->GetComponent<views::level::LevelView>();
    }
    views::units::PlayerUnitView& Player() { return *Level().PlayerView(); }

    // Holds the joystick toward the target, along the main camera's flattened
    // axes as a player would, until the player is within reach of it (true) or
    // the game time runs out (false); then lets the joystick go.
    bool WalkTo(const std::function<engine::Vector3()>& target, float reach, float maxSeconds) {
        input::InputController& input = *input::InputController::Shared();
        input.OnMovePointerDown();
        bool arrived = false;
        const float end = engine().time() + maxSeconds;
        while (engine().time() < end) {
            engine::Vector3 to = target() - Player().Position();
            to.y = 0.f;
            if (to.Magnitude() <= reach) {
                arrived = true;
                break;
            }
            const engine::Transform* camera = engine::Camera::main()->transform();
            const engine::Vector3 forward = Flat(camera->forward());
            const engine::Vector3 right = Flat(camera->right());
            const engine::Vector3 way = to.Normalized();
            input.OnMove({engine::Vector3::Dot(way, right), engine::Vector3::Dot(way, forward)});
            engine().Step();
        }
        input.OnMovePointerUp();
        return arrived;
    }
    bool WalkTo(engine::Vector3 target, float reach, float maxSeconds) {
        return WalkTo([target] { return target; }, reach, maxSeconds);
    }

    void ExpectNoError() const {
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();

private:
    static engine::Vector3 Flat(engine::Vector3 v) {
        v.y = 0.f;
        return v.Normalized();
    }
};

}  // namespace zorez::testing
