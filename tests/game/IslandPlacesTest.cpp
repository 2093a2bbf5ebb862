#include <gtest/gtest.h>

#include <memory>

#include "core/hud/UIContainer.h"
#include "core/saves/SaveAssets.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentTypes.h"
#include "game/Game.h"
#include "tests/upgrades/places/PlacesFixture.h"

namespace {

using zorez::places::PlaceId;

class IslandPlacesTest : public zorez::testing::EngineTest {
protected:
    IslandPlacesTest() { zorez::saves::SaveAssets::SetStore(std::make_shared<engine::MemoryPreferenceStore>()); }
    ~IslandPlacesTest() override { zorez::saves::SaveAssets::SetStore(nullptr); }
};

// Every island's places have their data and their views, and its grade menus their rows.
TEST_F(IslandPlacesTest, EachIslandAuthorsItsPlacesAndGradeMenus) {
    zorez::game::RegisterAllComponentTypes();
    for (int island : {2, 3, 4}) {
        SCOPED_TRACE(island);
        ASSERT_TRUE(engine().Scenes().LoadScene(island));
        engine().StepFrames(3);
        engine::Scene* scene = engine().ActiveScene();
        auto* level = scene->FindRoot("Level")->GetComponent<zorez::views::level::LevelView>();
        ASSERT_NE(level, nullptr);
        const auto* ui = level->UIContainer();
        ASSERT_NE(ui, nullptr);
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
        auto service = std::make_shared<zorez::lockedplaces::LockedPlacesService>(
            save, data, currencyService, views,
            [](zorez::views::player::StopZoneView*, bool) {
                return std::unique_ptr<zorez::places::IStopZone>(std::make_unique<zorez::testing::FakeStopZone>());
            },
            factory, nullptr);
        for (const auto& id : views.Keys())
            EXPECT_EQ(service->IsUnlocked(id), id == PlaceId::Converter1) << zorez::places::ToString(id);
        EXPECT_FALSE(service->GetLockedConditions().empty());
        service->Dispose();
    }
}

}  // namespace
