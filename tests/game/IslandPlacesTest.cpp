// The island fixture first (see IslandHuntTest.cpp).
#include "tests/game/IslandFixture.h"

#include <memory>

#include "core/hud/UIContainer.h"
#include "tests/upgrades/places/PlacesFixture.h"

namespace {

using zorez::places::PlaceId;

class IslandPlacesTest : public zorez::testing::IslandTest {};

// Every island's places have their data and their views, and its grade menus their rows.
TEST_F(IslandPlacesTest, EachIslandAuthorsItsPlacesAndGradeMenus) {
    for (int island : {2, 3, 4}) {
        SCOPED_TRACE(island);
        ASSERT_TRUE(engine().Scenes().LoadScene(island));
        // Three frames are fewer than kIslandStartFrames, which covers the building of the game's
        // services. The checks below need only the scene and the static data, and build their own
        // places service.
        engine().StepFrames(3);
        engine::Scene* scene = engine().ActiveScene();
        auto* level = scene->FindRoot("Level")->GetComponent<zorez::views::level::LevelView>();
        ASSERT_NE(level, nullptr);
        const auto* ui = level->UIContainer();
        ASSERT_NE(ui, nullptr);
        // The asserts guard the pointers that the following lines dereference; the expects let the
        // remaining checks of a menu run on.
        for (auto* menu : {ui->ServersGradeUIView(), ui->MinersGradeUIView(), ui->CashiersGradeUIView()}) {
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->IsClosed());
            EXPECT_NE(menu->GradeUIViews(0), nullptr);
            EXPECT_NE(menu->GradeUIViews(1), nullptr);
            ASSERT_NE(menu->MainGradeUIView(), nullptr);
            EXPECT_NE(menu->MainGradeUIView()->UpgradeButton(), nullptr);
            ASSERT_NE(menu->MainDescriptionView(), nullptr);
            EXPECT_NE(menu->MainDescriptionView()->Currency2PriceText(), nullptr);
        }

        const auto* game = zorez::game::Game::Instance();
        ASSERT_NE(game, nullptr);
        const auto& data = *game->StaticData().lockedPlacesStaticData;
        const auto views = level->LockedPlaceViews();
        // Compares the keys both ways: a place with conditions but no view fails, and so does a
        // view without conditions.
        EXPECT_EQ(views.Keys(), data.UnlockConditions().Keys());
        for (const auto& [id, view] : views) {
            EXPECT_NE(view->BuildAblePlaceView()->StopZoneView(), nullptr) << zorez::places::ToString(id);
            EXPECT_NE(view->LockedPlaceView()->StopZoneView(), nullptr) << zorez::places::ToString(id);
        }

        // On a fresh save only the first converter's place is buildable.
        zorez::saves::LockedPlacesSave save;
        zorez::currencies::CurrencySaveData currency;
        zorez::currencies::CurrencyService currencyService(currency);
        zorez::views::animations::AnimationsFactory factory(nullptr, nullptr, false);
        // Built by hand from an empty save and currency, so the unlock results follow from the
        // island's conditions and not from the running game's state. The fake stop zones leave the
        // player out of it.
        auto service = std::make_shared<zorez::lockedplaces::LockedPlacesService>(
            save, data, currencyService, views,
            [](zorez::views::player::StopZoneView*, bool) {
                return std::unique_ptr<zorez::places::IStopZone>(std::make_unique<zorez::testing::FakeStopZone>());
            },
            factory, nullptr);
        // Walks the whole key set, so a second place that is open from the start fails as surely
        // as a closed Converter1.
        for (const auto& id : views.Keys())
            EXPECT_EQ(service->IsUnlocked(id), id == PlaceId::Converter1) << zorez::places::ToString(id);
        EXPECT_FALSE(service->GetLockedConditions().empty());
        // Ends the service while the save, currency and factory it was built from are still in
        // scope, and before the next island loads.
        service->Dispose();
    }
}

// The player walks into the first converter's pay zone on the tutorial island
// with the joystick, pays in two visits, and the building appears; the next
// place then unlocks.
TEST_F(IslandPlacesTest, ThePlayerPaysAPlaceInTwoVisitsAndItsBuildingAppears) {
    zorez::game::Game* game = &OpenIsland(kIsland1);
    auto& level = Level();
    auto& service = *game->Services().lockedPlacesService;
    auto& currencyService = *game->Services().currencyService;
    int bought = 0;
    // Counts the events instead of setting a flag, so a purchase reported twice also fails the
    // check for 1 below.
    service.EventBought().Add([&](PlaceId id) { bought += id == PlaceId::Converter1; });

    auto& place = static_cast<zorez::views::buildableplace::BaseLockedPlaceView&>(
        *level.LockedPlaceViews().Find(PlaceId::Converter1)[0]);
    engine::Transform* root = place.transform();
    const engine::Vector3 zone = root->Find("Pay/StopZone")->position();
    // Taken before the first walk, so it is where the player started; going back there separates
    // the two payments.
    const engine::Vector3 away = Player().Position();
    // The joystick walks the player there and is let go on the spot.
    auto visit = [&](engine::Vector3 to) {
        ASSERT_TRUE(WalkTo(to, 0.3f, 20.f));
        // The wait on the spot gives the payment time to run before the caller reads the label and
        // the balance.
        engine().StepSeconds(2.f);
    };
    // Bound once, before any payment; the later check sees the new amount because the reference
    // follows the component's own string.
    const std::string& remaining = root->Find("Pay/Count")->gameObject()->GetComponent<engine::Text>()->text();

    const auto start = currencyService.Count(zorez::currencies::CurrencyId::Soft);
    // Less than the price on purpose: all 60 go into the place, the label falls to 40 and the
    // balance returns to its starting count.
    currencyService.Add(zorez::currencies::CurrencyId::Soft, 60);
    visit(zone);
    EXPECT_EQ(remaining, "40");
    EXPECT_EQ(currencyService.Count(zorez::currencies::CurrencyId::Soft), start);
    visit(away);
    // More than the rest of the price: 40 of the 500 are taken, which leaves the starting count
    // plus 460.
    currencyService.Add(zorez::currencies::CurrencyId::Soft, 500);
    visit(zone);
    // Extra time for the building to replace the locked view before their active states are read.
    engine().StepSeconds(2.f);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(root->Find("Building")->gameObject()->activeSelf());
    EXPECT_FALSE(root->Find("Locked")->gameObject()->activeSelf());
    EXPECT_EQ(currencyService.Count(zorez::currencies::CurrencyId::Soft), start + zorez::numbers::BigValue(460));
    EXPECT_TRUE(service.IsUnlocked(PlaceId::Storage1));
    ExpectNoError();
}

}  // namespace
