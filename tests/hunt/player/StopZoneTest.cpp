/*
 * Covers three things that react to where the player is: a stop zone that reports moving and
 * stopping, a trigger that reports entering and leaving, and a service that shows an item until
 * the player stops in its zone. The fixture loads two zones from a JSON scene and drives a move
 * controller through an input object and a position written straight into the view. Handlers
 * append words to one events list, so the tests compare both the kind and the order of what was
 * raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "hunt/player/Damager.h"
#include "hunt/player/PlayerComponents.h"
#include "hunt/player/PlayerStopZone.h"
#include "hunt/player/PlayerTrigger.h"
#include "hunt/stopitems/PlayerStopItemsService.h"
#include "tests/hunt/givers/GiverTestSupport.h"
#include "tests/hunt/player/PlayerTestSupport.h"

namespace zorez::player {
namespace {

using engine::Vector3;

class StopZoneTest : public givers::testing::GiverWorld {
protected:
    StopZoneTest() {
        // The scene names its components by type string, so both sets are registered before it is
        // loaded.
        engine::RegisterEngineComponents();
        RegisterPlayerComponents();
        scene = engine().Scenes().LoadFromDescription("Zones", 0, nlohmann::json::parse(R"({"objects": [
            {"name": "Zone", "components": [{"type": "StopZoneView",
                "fields": {"_inZoneObjects": ["Zone/In"], "_outZoneObjects": ["Zone/Out"]}}],
             "children": [{"name": "In"}, {"name": "Out"}]},
            {"name": "ChainSaw", "position": [10, 0, 0], "components": [
                {"type": "StopZoneView", "fields": {"_stopZoneRadius": 2}},
                {"type": "PlayerStopItemView", "fields": {"_stopZoneView": "ChainSaw"}}]}]})"),
                                                          false);
        damager = std::make_shared<Damager>(weapons::WeaponSettings{}, bagController, view, givers, sawPoints, trees);
        player = PlayerMoveController::Create(view, input, damager);
        zoneView = engine::SharedFrom(scene->FindRoot("Zone")->GetComponent<views::player::StopZoneView>());
    }
    ~StopZoneTest() override {
        player->Dispose();
        damager->Dispose();
    }
    std::shared_ptr<PlayerStopZone> MakeZone() {
        // The zone already listens to the input when Create returns. The recording handlers are
        // added after that, so nothing raised during creation would appear in events.
        auto zone = PlayerStopZone::Create(player, zoneView, true);
        zone->EventPlayerStopped.Add([this] { events.push_back("stopped"); });
        zone->EventMove.Add([this] { events.push_back("move"); });
        return zone;
    }
    // Press, walk to the point, release.
    void Walk(Vector3 to) {
        input->OnMovePointerDown();
        view->position = to;
        // The step gives the zone time to see the new position while the pointer is still held;
        // the release then decides on a stop.
        engine().StepSeconds(0.15f);
        input->OnMovePointerUp();
    }
    bool ShowsInside() { return scene->FindRoot("Zone")->transform()->Find("In")->gameObject()->activeSelf(); }

    engine::Scene* scene;
    std::shared_ptr<testing::RecordingPlayerView> view = std::make_shared<testing::RecordingPlayerView>();
    std::shared_ptr<input::InputController> input = std::make_shared<input::InputController>();
    testing::ListProvider<givers::GiverController> givers;
    testing::ListProvider<views::trees::SawPointView> sawPoints;
    testing::ListProvider<trees::TreesController> trees;
    std::shared_ptr<Damager> damager;
    std::shared_ptr<PlayerMoveController> player;
    std::shared_ptr<views::player::StopZoneView> zoneView;
    std::vector<std::string> events;
};

TEST_F(StopZoneTest, ReleasingInsideTheCircleStopsThePlayerThere) {
    auto zone = MakeZone();
    EXPECT_TRUE(ShowsInside()) << "the player stands at the centre from the start";
    Walk({1.5f, 0.f, 0.f});
    EXPECT_EQ(events, (std::vector<std::string>{"move", "stopped"})) << "the boundary is inside";
    // The distance is sqrt(1.44 + 1), about 1.56, beyond the radius of 1.5, though the flat
    // distance of 1.2 alone would be inside.
    Walk({1.2f, 1.f, 0.f});
    EXPECT_EQ(events, (std::vector<std::string>{"move", "stopped", "move"})) << "the height counts";
    EXPECT_FALSE(ShowsInside());
    events.clear();
    Walk({0.f, 0.f, 0.f});
    input->OnMovePointerDown();
    input->OnMovePointerUp();
    EXPECT_EQ(events, (std::vector<std::string>{"move", "stopped", "move", "stopped"})) << "a tap inside acts again";
    zone->Dispose();
    Walk({0.f, 0.f, 0.f});
    EXPECT_EQ(events.size(), 4u);
    // The press event is left with no listener at all, so the move controller does not hold one on
    // it either.
    EXPECT_FALSE(input->EventMovePointerDown.HasListeners());
}

TEST_F(StopZoneTest, TheCircleGrowsWhileThePlayerIsInsideWithTheJoystickHeld) {
    view->position = {5.f, 0.f, 0.f};
    auto zone = MakeZone();
    // The zone from MakeZone already listens; a second subscription would put "move" in the list
    // twice.
    zone->AddListeners();
    EXPECT_FALSE(ShowsInside());
    input->OnMovePointerDown();
    view->position = {1.f, 0.f, 0.f};
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(ShowsInside());
    EXPECT_NEAR(zoneView->transform()->localScale().x, 1.2f, 1e-3f);
    view->position = {5.f, 0.f, 0.f};
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(ShowsInside());
    EXPECT_NEAR(zoneView->transform()->localScale().x, 1.f, 1e-3f);
    input->OnMovePointerUp();
    EXPECT_EQ(events, std::vector<std::string>{"move"}) << "walking through raises no stop; listeners never doubled";
}

TEST_F(StopZoneTest, ATriggerReportsArrivalAndDepartureOncePerChange) {
    auto* centre = scene->FindRoot("Zone")->transform();
    auto trigger = PlayerTrigger::Create(player, [centre] { return centre->position(); }, 4.f, 0.5f);
    trigger->EventPlayerEnter.Add([this] { events.push_back("enter"); });
    trigger->EventPlayerExit.Add([this] { events.push_back("exit"); });
    view->position = {3.f, 0.f, 0.f};
    // Distance 3 is within the 4 units, so only the missing Activate keeps the list empty.
    engine().StepSeconds(1.f);
    EXPECT_TRUE(events.empty()) << "not before Activate";
    trigger->Activate();
    trigger->Activate();
    // The enter is raised inside Activate, with no step in between, and the second call adds
    // nothing.
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
    view->position = {5.f, 0.f, 0.f};
    engine().StepSeconds(0.55f);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
    engine().StepSeconds(2.f);
    EXPECT_EQ(events.size(), 2u);
    trigger->Dispose();
    // A disposed trigger cannot be started again: the player is moved to the centre and still no
    // enter follows.
    trigger->Activate();
    view->position = {};
    engine().StepSeconds(1.f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(StopZoneTest, TheChainSawItemHidesOnceThePlayerStopsInIt) {
    player_stop_items::PlayerStopItemsService::Views views;
    views.Add(player_stop_items::StopItemId::ChainSaw,
              engine::SharedFrom(scene->FindRoot("ChainSaw")->GetComponent<views::player::PlayerStopItemView>()));
    // Building the service leaves the item hidden until it is asked for.
    player_stop_items::PlayerStopItemsService service(player, views);
    auto* item = scene->FindRoot("ChainSaw");
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(service.ShowWeaponItem(player_stop_items::StopItemId::None), nullptr);
    EXPECT_TRUE(log.Contains("Stop item view with id None not found!"));

    auto controller = service.ShowWeaponItem(player_stop_items::StopItemId::ChainSaw);
    ASSERT_NE(controller, nullptr);
    int hidden = 0;
    controller->EventHideZone.Add([&hidden] { ++hidden; });
    EXPECT_TRUE(item->activeSelf());
    Walk({5.f, 0.f, 0.f});
    EXPECT_EQ(hidden, 0);
    // The item stands at x = 10 with radius 2: x = 5 was outside, while 11.9 is 1.9 away and
    // counts as a stop.
    Walk({11.9f, 0.f, 0.f});
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(item->activeSelf());
    Walk({11.f, 0.f, 0.f});
    EXPECT_EQ(hidden, 1) << "a done item no longer listens";
    // Showing a done item again hands back the same controller rather than a new one, and the item
    // reappears.
    EXPECT_EQ(service.ShowWeaponItem(player_stop_items::StopItemId::ChainSaw), controller);
    EXPECT_TRUE(item->activeSelf());
}

}  // namespace
}  // namespace zorez::player
