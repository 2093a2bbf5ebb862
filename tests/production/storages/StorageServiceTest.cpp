/*
 * Checks which storages StorageService brings into play, at its start and later. storageData ties
 * a resource to a place, the places' fixture holds prices and what is already bought, and Shelf
 * registers the view for each resource. The order of calls matters: places, saves and shelves
 * first, then Start, then Open, which dereferences the fixture's service. Storages that come into
 * play after that are collected in added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/resources/ResReceiver.h"
#include "core/resources/ResSave.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/StorageSaveData.h"
#include "hunt/input/InputController.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/player/PlayerMoveController.h"
#include "production/storages/StoragePlaceView.h"
#include "production/storages/StorageService.h"
#include "production/storages/StorageStaticData.h"
#include "tests/hunt/player/PlayerTestSupport.h"
#include "tests/upgrades/places/PlacesFixture.h"

namespace zorez::production {
namespace {

using currencies::CurrencyId;
using places::PlaceId;
using resources::ResId;
using views::storages::StoragePlaceView;
using views::storages::StorageView;

class StorageServiceTest : public zorez::testing::PlacesTest {
protected:
    // Converted_3 is left without a place on purpose: the tests use it as the storage that needs
    // no purchase.
    StorageServiceTest() {
        storageData.PlaceToResId().Set(ResId::Converted_1, PlaceId::Storage1);
        storageData.PlaceToResId().Set(ResId::Converted_2, PlaceId::Storage2);
    }
    ~StorageServiceTest() override {
        // Null when Open was never called or the service's constructor threw. After a test that
        // disposed the service itself, this is a second Dispose.
        if (storages) storages->Dispose();
        player->Dispose();
    }

    // A shelf for the id; its place is built by the places' fixture.
    StorageView* Shelf(ResId id, bool withView = true) {
        engine::GameObject* root = Make("Shelf" + resources::ToString(id));
        auto* place = root->AddComponent<StoragePlaceView>();
        StorageView* shelf = nullptr;
        // With withView false the place is still registered but holds a null shelf, which is the
        // broken wiring one of the tests needs.
        if (withView) {
            engine::GameObject* object = Make("Storage", root->transform());
            shelf = object->AddComponent<StorageView>();
            StorageView::Parts parts;
            parts.stopZoneView = Make("Zone", object->transform())->AddComponent<views::player::StopZoneView>();
            shelf->SetParts(parts);
        }
        place->SetStorageView(shelf);
        // The order of the Shelf calls matters, since the tests expect the ids in the order in
        // which the shelves were set.
        shelfViews.Set(id, place);
        return shelf;
    }
    void Open() {
        storages = std::make_unique<StorageService>(storageSave, storageData, player, bagController, shelfViews,
                                                    *service, visuals);
        // Added once the constructor has returned, so added lists only the storages that come
        // after it.
        storages->EventStorageAdded.Add([this](ResId id) { added.push_back(id); });
    }

    saves::StorageSaveData storageSave;
    StorageStaticData storageData;
    resources::ResVisualData visuals;
    StorageService::Views shelfViews;
    std::shared_ptr<player::testing::RecordingPlayerView> playerView =
        std::make_shared<player::testing::RecordingPlayerView>();
    std::shared_ptr<input::InputController> input = std::make_shared<input::InputController>();
    std::shared_ptr<player::PlayerMoveController> player = player::PlayerMoveController::Create(playerView, input, nullptr);
    resources::ResSave bagSave;
    resources::ResReceiver bag{bagSave};
    player::testing::NoBagView bagView;
    player::BagSizeController bagController{bag, bagView};
    std::unique_ptr<StorageService> storages;
    std::vector<ResId> added;
};

TEST_F(StorageServiceTest, AStorageIsInPlayWhenItsPlaceIsBoughtOrItHasNoPlace) {
    AddPlace(PlaceId::Storage1);
    AddPlace(PlaceId::Storage2);
    // An empty set of conditions leaves the price as the one thing between the player and this
    // place.
    data.UnlockConditions().Set(PlaceId::Storage1, features::FeatureConditions{});
    data.PricesStrings().Set(PlaceId::Storage1, "10");
    data.PricesStrings().Set(PlaceId::Storage2, "10");
    // Storage2 is saved as both unlocked and paid for, so its storage has to be there from the
    // start, while Storage1 is still to be bought.
    save.UnlockState().Set(PlaceId::Storage2, true);
    save.PayState().State().Set(PlaceId::Storage2, true);
    Shelf(ResId::Converted_1);
    Shelf(ResId::Converted_2);
    Shelf(ResId::Converted_3);
    // Set before Open, so the controller finds 6 in its record and the shelf shows it without any
    // change of stock.
    storageSave.GetStorage(ResId::Converted_2)->Count = 6;
    Start();
    Open();
    EXPECT_EQ(storages->StorageIds(), (std::vector<ResId>{ResId::Converted_2, ResId::Converted_3}));
    EXPECT_TRUE(added.empty()) << "the storages a place is loaded with raise nothing";
    EXPECT_EQ(storages->GetController(ResId::Converted_2).Count(), 6);
    EXPECT_EQ(shelfViews.At(ResId::Converted_2)->StorageView()->ShownCount(), 6) << "the stock shows at once";
    std::shared_ptr<StorageClientsController> controller;
    EXPECT_FALSE(storages->TryGetController(ResId::Converted_1, controller));
    EXPECT_EQ(controller, nullptr);

    // Exactly the price of Storage1. Stopping in its pay zone starts the payment, and the clock
    // has to run for the whole flight of the money before the place counts as bought.
    currencyService.Add(CurrencyId::Soft, 10);
    Zone(PlaceId::Storage1, "Pay/PayZone").Stop();
    engine().StepSeconds(kWholePriceFlight);
    EXPECT_EQ(added, std::vector<ResId>{ResId::Converted_1}) << "a place bought in play gets its storage";
    EXPECT_TRUE(storages->TryGetController(ResId::Converted_1, controller));
    // The new storage goes to the end of the list, though its shelf was registered first.
    EXPECT_EQ(storages->GetEnabledControllers(),
              (std::vector<ResId>{ResId::Converted_2, ResId::Converted_3, ResId::Converted_1}));
    std::shared_ptr<StoragePlayerController> playerController;
    EXPECT_TRUE(storages->TryGetPlayerManager(ResId::Converted_1, playerController));
}

TEST_F(StorageServiceTest, AStoragePlaceWithoutAShelfIsBrokenWiring) {
    // Converted_3 has no place to wait for, so the service needs its shelf as soon as it is built
    // and fails inside Open.
    Shelf(ResId::Converted_3, false);
    Start();
    try {
        // The exception leaves make_unique before storages is assigned, so the fixture's
        // destructor has nothing to dispose.
        Open();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Storage View with id Converted_3 not found in StorageService.");
    }
}

TEST_F(StorageServiceTest, DisposingStopsListeningAndEndsEveryStorage) {
    AddPlace(PlaceId::Storage1);
    data.UnlockConditions().Set(PlaceId::Storage1, features::FeatureConditions{});
    data.PricesStrings().Set(PlaceId::Storage1, "10");
    Shelf(ResId::Converted_1);
    Shelf(ResId::Converted_3);
    Start();
    Open();
    // At this point Converted_3 is in play and Storage1 is still for sale, so the call has to end
    // a running storage as well as the wait for a purchase.
    storages->Dispose();
    EXPECT_TRUE(storages->StorageIds().empty());
    EXPECT_FALSE(input->EventMovePointerUp.HasListeners()) << "the unload zones are gone";
    // The same purchase adds Converted_1 in the first test; here it must add nothing.
    currencyService.Add(CurrencyId::Soft, 10);
    Zone(PlaceId::Storage1, "Pay/PayZone").Stop();
    engine().StepSeconds(kWholePriceFlight);
    EXPECT_TRUE(added.empty());
    // The save belongs to the fixture and outlives the service, so a listener left on it would
    // point at a disposed object.
    EXPECT_FALSE(storageSave.EventDataChangedInEditor.HasListeners());
}

}  // namespace
}  // namespace zorez::production
