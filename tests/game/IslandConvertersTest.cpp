/*
 * Checks converters from two sides: that the ones in an island's static data have a machine, zones
 * and menu in the scene, and that one of them can be bought, fed, run and emptied by moving the
 * player. Boot loads a scene and starts its island; after that, views are reached through the
 * scene's Level root and controllers through the game's services. The second test is one long
 * sequence in which each phase relies on the bag, counts and player position left by the phase
 * before.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/saves/SaveAssets.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentTypes.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "production/converters/ConverterPlaceView.h"
#include "upgrades/features/ConverterPriceLevelCondition.h"
#include "tests/game/IslandRun.h"
#include "tests/support/EngineFixture.h"

namespace {

using zorez::places::PlaceId;
using zorez::resources::ResId;

class IslandConvertersTest : public zorez::testing::EngineTest {
protected:
    IslandConvertersTest() {
        // A new in-memory store per test keeps purchases from leaking into the next one. The store
        // is set before any scene loads, and the islands looped over in one test share it.
        zorez::saves::SaveAssets::SetStore(std::make_shared<engine::MemoryPreferenceStore>());
        zorez::game::RegisterAllComponentTypes();
    }
    // The store is set globally and would otherwise outlive this test.
    ~IslandConvertersTest() override { zorez::saves::SaveAssets::SetStore(nullptr); }

    zorez::game::Game& Boot(int scene) {
        EXPECT_TRUE(engine().Scenes().LoadScene(scene));
        return *zorez::testing::StartIsland(engine());
    }
};

// Every converter of an island's data stands on its place with its machine and has its grade menu.
TEST_F(IslandConvertersTest, EachIslandPlacesItsConvertersWithTheirMenus) {
    // These are scene build indexes, not island numbers: 2 is the first island.
    for (int island : {2, 3, 4}) {
        SCOPED_TRACE(island);
        zorez::game::Game& game = Boot(island);
        ASSERT_TRUE(game.IsInitialized());
        const auto& converters = *game.StaticData().convertersStaticData;
        auto* level = engine().ActiveScene()->FindRoot("Level")->GetComponent<zorez::views::level::LevelView>();
        const auto places = level->LockedPlaceViews();
        for (ResId id : converters.AllConverterIds()) {
            SCOPED_TRACE(zorez::resources::ToString(id));
            PlaceId place{};
            // The static data leads from the converter's id to its place, and the place leads to
            // the view standing in the scene.
            ASSERT_TRUE(converters.StaticValues().TryGetPlaceIdByResId(id, place));
            auto* const* view = places.Find(place);
            ASSERT_NE(view, nullptr);
            // The map holds locked places in general, so the cast fails if this place is of
            // another kind or its entry is null.
            auto* converterPlace = dynamic_cast<zorez::production::ConverterPlaceView*>(*view);
            ASSERT_NE(converterPlace, nullptr);
            ASSERT_NE(converterPlace->ConverterView(), nullptr);
            EXPECT_NE(converterPlace->ConverterView()->InStopZoneView(), nullptr);
            EXPECT_NE(converterPlace->ConverterView()->OutStopZoneView(), nullptr);
            EXPECT_NE(converterPlace->ConverterView()->GradeStopZoneView(), nullptr);
            EXPECT_NE(level->UIContainer()->ConverterGradeUIViews().Find(id), nullptr);
        }
    }
}

// The product copies of a stack that are shown.
int ShownItems(const engine::Transform& stack) {
    int shown = 0;
    // Counts active children, since childCount alone would include hidden copies.
    for (int i = 0; i < stack.childCount(); ++i)
        if (stack.GetChild(i)->gameObject()->activeSelf()) ++shown;
    return shown;
}

// On the tutorial island the player buys the blender, drops the Res_1 of the bag
// into it, sees the juice pile up, then waits in its OUT zone and carries it.
TEST_F(IslandConvertersTest, ThePlayerFeedsTheTutorialConverterAndCarriesItsProducts) {
    zorez::game::Game& game = Boot(2);
    ASSERT_TRUE(game.IsInitialized());
    auto* level = engine().ActiveScene()->FindRoot("Level")->GetComponent<zorez::views::level::LevelView>();
    auto& player = *level->PlayerView();
    auto& converters = *game.Services().convertersService;
    auto& bag = *game.Services().playerBag;
    // Remembered before the first move, as a spot to return to between zones.
    const engine::Vector3 away = player.Position();
    auto visit = [&](engine::Vector3 to) { zorez::testing::VisitSpot(engine(), player, to, 0.5f); };
    auto* place = dynamic_cast<zorez::production::ConverterPlaceView*>(
        *level->LockedPlaceViews().Find(PlaceId::Converter1));
    ASSERT_NE(place, nullptr);
    zorez::production::ConverterController* blender = nullptr;
    // Nothing is bought yet, so the lookup must fail; it succeeds after the payment below.
    EXPECT_FALSE(converters.TryGetConverter(ResId::Converted_1, blender));
    // A condition handed the island's services waits for the blender to be built.
    zorez::conditions::ConverterPriceLevelCondition built(ResId::Converted_1, 0);
    zorez::game::Game::SetServices({&built}, game.Services());
    EXPECT_FALSE(built.IsDone());

    // Added before the visit, because a fresh save has no money to pay with.
    game.Services().currencyService->Add(zorez::currencies::CurrencyId::Soft, 500);
    visit(place->transform()->Find("Pay/StopZone")->position());
    engine().StepSeconds(3.f);
    ASSERT_TRUE(converters.TryGetConverter(ResId::Converted_1, blender));
    EXPECT_TRUE(built.IsDone());
    // The condition was handed the island's services, so it is disposed once it has served, before
    // the rest of the sequence.
    built.Dispose();
    EXPECT_EQ(blender->InputResId(), ResId::Res_1);
    zorez::production::ConverterView& machine = *place->ConverterView();
    EXPECT_TRUE(machine.gameObject()->activeInHierarchy());

    visit(away);
    // Filled after leaving the pay zone, so the transfer checked next follows from walking into
    // the IN zone.
    bag.Put(ResId::Res_1, 4);
    visit(machine.InStopZoneView()->Position());
    EXPECT_EQ(bag.Count(ResId::Res_1), 0);
    // All four are still counted although conversion has begun, so starting a product does not yet
    // lower InCount.
    EXPECT_EQ(blender->InCount(), 4);
    EXPECT_TRUE(blender->IsConverted());
    // Each product takes 5 s and its flight onto the stack.
    engine().StepSeconds(12.f);
    // Two products fit into 12 s, finished at about 5 s and 10 s; a third would need 15 s.
    EXPECT_EQ(blender->OutCount(), 2);
    EXPECT_EQ(machine.transform()->Find("OutCount")->gameObject()->GetComponent<engine::Text>()->text(), "2");
    zorez::production::IStackLayoutView* stack = machine.LayoutView();
    ASSERT_NE(stack, nullptr);
    engine::Transform& pile = *machine.transform()->Find("Stack");
    // The layout's own count and the active objects in the scene are checked separately, as either
    // could drift from the other.
    EXPECT_EQ(stack->VisibleCount(), 2);
    EXPECT_EQ(ShownItems(pile), 2) << "the juice stands on the stack";

    visit(machine.OutStopZoneView()->Position());
    // The two remaining products need at most 10 s more, which leaves ample time to carry them;
    // four inputs end as four products in the bag.
    engine().StepSeconds(30.f);
    EXPECT_EQ(bag.Count(ResId::Converted_1), 4);
    EXPECT_EQ(blender->InCount(), 0);
    EXPECT_EQ(blender->OutCount(), 0);
    EXPECT_EQ(stack->VisibleCount(), 0);
    EXPECT_EQ(ShownItems(pile), 0) << "the carried juice left the stack";
    EXPECT_FALSE(blender->IsConverted());
    // Read from the live save data without calling Save, so the record must follow the
    // controller's count down to zero.
    EXPECT_EQ(game.SaveData()->Converters().GetConverterSave(ResId::Converted_1)->CountOut, 0);
}

}  // namespace
