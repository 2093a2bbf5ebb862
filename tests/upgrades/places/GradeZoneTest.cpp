/*
 * Checks that a grade menu opens only from a zone whose place has been bought. A
 * LockedPlaceListener turns the purchase into Activate() on the menu controller, which shows the
 * zone object and lets its stops through to the menu, until Deactivate() hides it and cuts them
 * off again.
 */
#include <gtest/gtest.h>

#include "core/hud/GradeMenuView.h"
#include "tests/upgrades/places/PlacesFixture.h"
#include "upgrades/grades/ShowGradeMenuController.h"
#include "upgrades/places/LockedPlaceListener.h"

namespace zorez::lockedplaces {
namespace {

using currencies::CurrencyId;
using places::PlaceId;
using GradeZoneTest = testing::PlacesTest;

TEST_F(GradeZoneTest, AGradeZoneIsSilentUntilItsPlaceIsBoughtAndActivatesOnce) {
    AddPlace(PlaceId::Servers);
    data.UnlockConditions().Set(PlaceId::Servers, features::FeatureConditions{});
    data.PricesStrings().Set(PlaceId::Servers, "50");
    Start();
    engine::GameObject* menuObject = Make("ServersMenu");
    auto* menu = menuObject->AddComponent<views::hud::GradeMenuView>();
    menuObject->SetActive(false);
    int opened = 0;
    menu->EventMenuOpened.Add([&] { ++opened; });
    auto* zoneView = Make("ServersZone")->AddComponent<views::player::StopZoneView>();
    upgrades::ShowGradeMenuController grades(
        zoneView,
        [this](views::player::StopZoneView* view, bool isAddListeners) {
            auto zone = std::make_shared<testing::FakeStopZone>();
            zone->view = view;
            zone->listening = isAddListeners;
            zones.push_back(zone);
            return std::unique_ptr<places::IStopZone>(std::make_unique<testing::ZoneHandle>(zone));
        },
        *menu);
    // The controller's zone is the newest entry, since Start() filled zones earlier. The shared
    // pointer kept there holds this reference valid after the controller is disposed.
    testing::FakeStopZone& zone = *zones.back();
    zoneView->gameObject()->SetActive(false);
    LockedPlaceListener listener(*service, PlaceId::Servers, [&] {
        // Activating twice must not subscribe twice: the one stop after the purchase has to raise
        // opened to 1, not 2.
        grades.Activate();
        grades.Activate();
    });

    zone.Stop();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(menu->IsClosed());

    currencyService.Add(CurrencyId::Soft, 50);
    Zone(PlaceId::Servers, "Pay/PayZone").Stop();
    // The listener waits for the bought event, which comes only after the last coin lands.
    engine().StepSeconds(kWholePriceFlight);
    EXPECT_TRUE(zoneView->gameObject()->activeSelf());
    zone.Stop();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(menu->IsClosed());

    grades.Deactivate();
    zone.Stop();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(zoneView->gameObject()->activeSelf());
    grades.Dispose();
    listener.Dispose();
}

}  // namespace
}  // namespace zorez::lockedplaces
