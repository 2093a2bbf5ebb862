/*
 * Runs island 2 with its hired workers while the player stands idle, and checks through the save
 * data that resources still move. The fixture puts an in-memory preference store behind the saves,
 * and the bought places are written into the save before the scene loads, so the island starts up
 * from that state. Both tests then advance the engine in one-second steps until the watched
 * storage count has grown or a time limit is reached, so a worker that stands still gives a failed
 * check, not an endless loop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/saves/SaveAssets.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentTypes.h"
#include "game/Game.h"
#include "tests/game/IslandRun.h"
#include "tests/support/EngineFixture.h"

namespace {

using zorez::places::PlaceId;

class IslandWorkersTest : public zorez::testing::EngineTest {
protected:
    // The store is replaced before a test body runs, so what StartIsland2 writes goes to memory
    // and not into real preferences.
    IslandWorkersTest() { zorez::saves::SaveAssets::SetStore(std::make_shared<engine::MemoryPreferenceStore>()); }
    ~IslandWorkersTest() override { zorez::saves::SaveAssets::SetStore(nullptr); }

    // Island 2 with every place up to the miners' bought.
    zorez::game::Game& StartIsland2() {
        zorez::game::RegisterAllComponentTypes();
        auto save = zorez::saves::SaveAssets::Get(zorez::saves::SaveData::kAssetName);
        for (PlaceId id : {PlaceId::Converter1, PlaceId::Storage1, PlaceId::CashierGrades, PlaceId::Servers,
                           PlaceId::Converter2, PlaceId::Storage2, PlaceId::Miners}) {
            save->LockedPlacesSave().UnlockState().Set(id, true);
            save->LockedPlacesSave().PayState().State().Set(id, true);
        }
        // These six waiting products are the whole load of the storage workers' test: it expects
        // the storage to gain exactly six and this count to fall to zero.
        save->Converters().GetConverterSave(zorez::resources::ResId::Converted_1)->CountOut = 6;
        EXPECT_TRUE(engine().Scenes().LoadScene(3));
        engine().StepFrames(zorez::testing::kIslandStartFrames);
        return *zorez::game::Game::Instance();
    }
};

TEST_F(IslandWorkersTest, HiredMinersFillTheMinersStorageOnIsland2WithoutThePlayer) {
    zorez::game::Game& game = StartIsland2();
    ASSERT_TRUE(game.IsInitialized());
    ASSERT_NE(game.Services().minersService, nullptr);
    EXPECT_EQ(game.Services().minersService->WorkersCount(), 1);
    const zorez::resources::ResSave& storage = game.SaveData()->MinersStorageSave().Storage();
    // The miners' storage starts with five resources, and the loop and the final check below
    // measure from that number.
    EXPECT_EQ(storage.TotalCount(), 5);

    game.Services().giversGenerationService->StartGeneration();
    int total = storage.TotalCount();
    for (int second = 0; second < 600 && total <= 5; ++second) {
        engine().StepSeconds(1.f);
        total = storage.TotalCount();
    }
    EXPECT_GT(total, 5) << "the miner brought resources in";
    EXPECT_EQ(game.SaveData()->PlayerSave().Bag().TotalCount(), 0) << "the player took no part";
}

TEST_F(IslandWorkersTest, HiredStorageWorkersStockTheStoragesOnIsland2WithoutThePlayer) {
    zorez::game::Game& game = StartIsland2();
    ASSERT_TRUE(game.IsInitialized());
    ASSERT_NE(game.Services().storageWorkersService, nullptr);
    EXPECT_GE(game.Services().storageWorkersService->WorkersCount(), 1);
    auto& storages = game.SaveData()->StorageSaveData();
    const int before = storages.GetStorage(zorez::resources::ResId::Converted_1)->Count;
    for (int second = 0; second < 120 && storages.GetStorage(zorez::resources::ResId::Converted_1)->Count < before + 6;
         ++second)
        engine().StepSeconds(1.f);
    // Equality also catches a product delivered twice, which a plain "at least" check would let
    // through.
    EXPECT_EQ(storages.GetStorage(zorez::resources::ResId::Converted_1)->Count, before + 6)
        << "the six products waiting at the first converter reached its storage";
    EXPECT_EQ(game.SaveData()->Converters().GetConverterSave(zorez::resources::ResId::Converted_1)->CountOut, 0);
}

}  // namespace
