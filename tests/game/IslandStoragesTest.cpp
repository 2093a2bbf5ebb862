/*
 * Checks the storage places of the islands in two ways. The first test plays an unloading from
 * start to end: it prepares a save, starts the island, puts the player in the shelf's zone and
 * follows the items from the bag to the shelf, its counter and the save. The second works on scene
 * geometry alone and compares the places where clients would queue. Both register the component
 * types before loading a scene, and both use a preference store held in memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/IslandRun.h"
#include "core/saves/SaveAssets.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ComponentTypes.h"
#include "game/Game.h"
#include "hunt/input/InputController.h"
#include "production/storages/StoragePlaceView.h"
#include "tests/support/EngineFixture.h"

namespace {

using zorez::places::PlaceId;
using zorez::resources::ResId;

// Each test gets a fresh store in memory, and the destructor takes it out again, so no saved state
// passes from one test to the next.
class IslandStoragesTest : public zorez::testing::EngineTest {
protected:
    IslandStoragesTest() { zorez::saves::SaveAssets::SetStore(std::make_shared<engine::MemoryPreferenceStore>()); }
    ~IslandStoragesTest() override { zorez::saves::SaveAssets::SetStore(nullptr); }
};

// On the tutorial island with the juice storage bought and juice in the bag,
// the player stops in the shelf's zone: the juice flies onto the shelf one
// item at a time, the shelf shows it and the stock reaches the save.
TEST_F(IslandStoragesTest, ThePlayerUnloadsJuiceOntoTheBoughtShelf) {
    zorez::game::RegisterAllComponentTypes();
    // The same save object is edited here and read again after the unloading. The edits must come
    // before StartIsland, which builds the storages from them.
    auto& save = *zorez::saves::SaveAssets::Get(zorez::saves::SaveData::kAssetName);
    for (PlaceId id : {PlaceId::Converter1, PlaceId::Storage1}) {
        save.LockedPlacesSave().UnlockState().Set(id, true);
        save.LockedPlacesSave().PayState().State().Set(id, true);
    }
    save.PlayerSave().Bag().Add(ResId::Converted_1, 6);
    // A second resource that this shelf does not take. It must still be in the bag at the end.
    save.PlayerSave().Bag().Add(ResId::Res_1, 2);
    ASSERT_TRUE(engine().Scenes().LoadScene(2));
    auto* game = zorez::testing::StartIsland(engine());
    ASSERT_TRUE(game->IsInitialized());
    auto& storages = *game->Services().storageService;
    EXPECT_EQ(storages.StorageIds(), std::vector<ResId>{ResId::Converted_1}) << "Storage2 is not bought yet";

    auto* level = engine().ActiveScene()->FindRoot("Level")->GetComponent<zorez::views::level::LevelView>();
    // A cast to a reference throws if the first view of this place is of another type, so a wrong
    // scene fails here instead of later on a null pointer.
    auto& place = dynamic_cast<zorez::views::storages::StoragePlaceView&>(
        *level->LockedPlaceViews().Find(PlaceId::Storage1)[0]);
    zorez::views::storages::StorageView& shelf = *place.StorageView();
    EXPECT_TRUE(shelf.gameObject()->activeInHierarchy()) << "the shelf stands on the bought place";
    auto& storage2 = dynamic_cast<zorez::views::storages::StoragePlaceView&>(
        *level->LockedPlaceViews().Find(PlaceId::Storage2)[0]);
    EXPECT_FALSE(storage2.StorageView()->gameObject()->activeInHierarchy());

    auto& player = *level->PlayerView();
    auto& input = *zorez::input::InputController::Shared();
    // The pointer is held down while the player is moved into the zone, and its release is what
    // makes the player stop there.
    input.OnMovePointerDown();
    player.SetPosition(shelf.StopZoneView()->Position());
    engine().StepSeconds(0.15f);
    input.OnMovePointerUp();
    // Three items are gone after 0.25 s, which fits one leaving at once and the others after 0.1 s
    // and 0.2 s.
    engine().StepSeconds(0.25f);
    EXPECT_EQ(save.PlayerSave().Bag().Count(ResId::Converted_1), 3) << "one item every 100 ms";
    // Long enough for the other three items to leave and for those in flight to land, since the
    // counts below are final ones.
    engine().StepSeconds(2.f);
    EXPECT_EQ(save.PlayerSave().Bag().Count(ResId::Converted_1), 0);
    EXPECT_EQ(save.PlayerSave().Bag().Count(ResId::Res_1), 2);
    // From here on the same six items must show in the controller, the save, the shelf, its layout
    // and the counter's text.
    EXPECT_EQ(storages.GetController(ResId::Converted_1).Count(), 6);
    EXPECT_EQ(save.StorageSaveData().GetStorage(ResId::Converted_1)->Count, 6);
    EXPECT_EQ(shelf.ShownCount(), 6);
    EXPECT_EQ(shelf.LayoutView()->VisibleCount(), 6);
    EXPECT_EQ(engine().ActiveScene()->FindRoot("Storages")->transform()->Find("Storage1/Counter/Text")
                  ->gameObject()->GetComponent<engine::Text>()->text(),
              "6");
    const auto* bag = player.transform()->Find("Model/Bag/Swell");
    ASSERT_NE(bag, nullptr);
    // The bag began with 6 + 2 = 8 items, and only the 2 that the shelf does not take remain.
    EXPECT_NEAR(bag->localScale().x, 1.4f, 1e-4f) << "the bag on the back shrinks to 2 of 10";
}

// Every storage queues up to 20 clients, one unit apart along its forward
// axis; two clients sent to one place push each other off it. On every
// island no two storages' lanes share a place.
TEST_F(IslandStoragesTest, NoTwoStoragesLanesShareAPlace) {
    zorez::game::RegisterAllComponentTypes();
    constexpr int kLane = 20;
    for (int scene : {2, 3, 4}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        // The island is not started here, so bought and unbought storages are compared alike,
        // straight from the scene.
        ASSERT_TRUE(engine().Scenes().LoadScene(scene));
        engine().StepFrames(1);
        auto* level = engine().ActiveScene()->FindRoot("Level")->GetComponent<zorez::views::level::LevelView>();
        std::vector<std::pair<std::string, std::vector<engine::Vector3>>> lanes;
        for (const auto& [id, view] : level->LockedPlaceViews()) {
            auto* place = dynamic_cast<zorez::views::storages::StoragePlaceView*>(view);
            // Places of other kinds share this map, and the cast gives null for them.
            if (place == nullptr) continue;
            const zorez::views::storages::StorageView& shelf = *place->StorageView();
            std::vector<engine::Vector3> lane;
            // Counting starts at 1, so the first client stands one unit in front of the shelf. A
            // shelf at the origin facing (0, 0, 1) gives places from (0, 0, 1) to (0, 0, 20).
            for (int i = 1; i <= kLane; ++i) lane.push_back(shelf.Position() + shelf.Direction() * static_cast<float>(i));
            lanes.emplace_back(zorez::places::ToString(id), std::move(lane));
        }
        // With fewer than two lanes the loops below would compare nothing and pass.
        EXPECT_GE(lanes.size(), 2u);
        // Starting b after a takes each pair once and never compares a lane with itself, whose own
        // places are only one unit apart. Three lanes give 3 pairs of 20 x 20 places, 1200
        // distances. The limit of 0.9 lets lanes exactly one unit apart pass despite rounding. The
        // first hit ends the whole test, so later scenes are then not checked.
        for (std::size_t a = 0; a < lanes.size(); ++a)
            for (std::size_t b = a + 1; b < lanes.size(); ++b)
                for (const engine::Vector3& p : lanes[a].second)
                    for (const engine::Vector3& q : lanes[b].second)
                        ASSERT_GE((p - q).Magnitude(), 0.9f) << lanes[a].first << " and " << lanes[b].first;
    }
}

}  // namespace
