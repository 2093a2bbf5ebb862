/*
 * Tests a storage worker's cycle with real converters and storages and a recording view. The
 * fixture sets up two converters and two shelves standing apart, Stock sets how much each storage
 * and converter holds, and Hire starts the worker. Stepping the engine then plays the cycle: look,
 * walk to a converter, fill the bag, walk to the storage, unload. Walks and moods recorded by the
 * view show the worker's decisions, while the saves and controllers show where the products are.
 */
#include "production/workers/StorageWorkerController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "production/clients/ClientResCountView.h"
#include "production/storages/StoragePlaceView.h"
#include "production/storages/StorageService.h"
#include "production/storages/StorageView.h"
#include "production/workers/TestStorageWorker.h"
#include "tests/hunt/player/PlayerTestSupport.h"
#include "tests/production/converters/ConvertersFixture.h"

namespace zorez::production {
namespace {

using engine::Vector3;
using resources::ResId;

// Records its walks and moods and carries a real tray.
class RecordingStorageWorker final : public TestStorageWorker {
public:
    // Notes the target before handing over to the base walk, so a walk that is later cancelled is
    // still recorded.
    engine::Task<> GoToPoint(Vector3 point, engine::CancellationToken token) override {
        walks.push_back(point);
        return TestStorageWorker::GoToPoint(point, token);
    }
    void SetSad(bool isSad) override { moods.push_back(isSad); }
    IClientResCountView* ResCountView() const override { return tray; }

    IClientResCountView* tray = nullptr;
    std::vector<Vector3> walks;
    std::vector<bool> moods;
};

class StorageWorkerControllerTest : public zorez::testing::ConvertersTest {
protected:
    StorageWorkerControllerTest() {
        AddConverter(1, 1);
        AddConverter(2, 1);
        // The shelves must be in shelfViews before the storage service is built from it, and the
        // tray is set before any test creates a worker.
        for (ResId id : {ResId::Converted_1, ResId::Converted_2}) Shelf(id);
        StartConverters();
        storages = std::make_unique<StorageService>(storageSave, storageData, player, bagController, shelfViews,
                                                    *service, visuals);
        view->tray = Make("Tray")->AddComponent<views::clients::ClientResCountView>();
    }
    // The worker goes first because it refers to the storages. Only the worker is checked for
    // null, as the constructor always makes the other two.
    ~StorageWorkerControllerTest() override {
        if (worker) worker->Dispose();
        storages->Dispose();
        player->Dispose();
    }

    void Shelf(ResId id) {
        engine::GameObject* root = Make("Shelf" + resources::ToString(id));
        // The shelves stand at x = -5 and x = 5, so a walk to the wrong storage gives a different
        // point.
        root->transform()->SetPosition({id == ResId::Converted_1 ? -5.f : 5.f, 0.f, 8.f});
        auto* place = root->AddComponent<views::storages::StoragePlaceView>();
        engine::GameObject* object = Make("Storage", root->transform());
        auto* shelf = object->AddComponent<views::storages::StorageView>();
        views::storages::StorageView::Parts parts;
        parts.stopZoneView = Make("Zone", object->transform())->AddComponent<views::player::StopZoneView>();
        shelf->SetParts(parts);
        place->SetStorageView(shelf);
        shelfViews.Set(id, place);
    }
    // Writes to the saves, which the controllers read live, so it also works after Hire, between
    // two looks of a running worker.
    void Stock(ResId id, int inStorage, int atConverter) {
        storageSave.GetStorage(id)->Count = inStorage;
        convertersSaves.GetConverterSave(id)->CountOut = atConverter;
    }
    void Hire(int bagSize) {
        // The worker shares ownership of view and bagSave with the fixture, so tests can still
        // read both after it is disposed.
        worker = std::make_shared<StorageWorkerController>(view, bagSave, *converters, *storages, nullptr);
        worker->SetBagSize(bagSize);
        worker->StartWork();
    }
    Vector3 ServerPointOf(ResId id) { return Converter(id).View().ServerPoint(); }

    saves::StorageSaveData storageSave;
    StorageStaticData storageData;
    StorageService::Views shelfViews;
    std::shared_ptr<player::testing::RecordingPlayerView> playerView =
        std::make_shared<player::testing::RecordingPlayerView>();
    std::shared_ptr<input::InputController> input = std::make_shared<input::InputController>();
    std::shared_ptr<player::PlayerMoveController> player =
        player::PlayerMoveController::Create(playerView, input, nullptr);
    resources::ResSave playerBagSave;
    resources::ResReceiver playerBagReceiver{playerBagSave};
    player::testing::NoBagView bagView;
    player::BagSizeController bagController{playerBagReceiver, bagView};
    std::unique_ptr<StorageService> storages;
    std::shared_ptr<RecordingStorageWorker> view = std::make_shared<RecordingStorageWorker>();
    std::shared_ptr<resources::ResSave> bagSave = std::make_shared<resources::ResSave>();
    std::shared_ptr<StorageWorkerController> worker;
};

// Only a converter with products is considered. Among those the lowest storage count wins, and a
// tie goes to the first storage. In the third case storage 2 is lower, 2 against 4, but its
// converter is empty, so converter 1 is chosen. If both are empty the result is null.
TEST_F(StorageWorkerControllerTest, TheStorageHoldingFewestProductsIsServedAmongThoseWhoseConverterHasSome) {
    struct Case {
        int storage1, converter1, storage2, converter2;
        ResId expected;
    };
    const Case cases[] = {
        {4, 9, 2, 1, ResId::Converted_2},
        {4, 1, 4, 9, ResId::Converted_1},
        {4, 3, 2, 0, ResId::Converted_1},
        {0, 0, 7, 2, ResId::Converted_2},
    };
    // Built without Hire so that no cycle starts and only the choice itself is tested.
    worker = std::make_shared<StorageWorkerController>(view, bagSave, *converters, *storages, nullptr);
    for (const Case& c : cases) {
        Stock(ResId::Converted_1, c.storage1, c.converter1);
        Stock(ResId::Converted_2, c.storage2, c.converter2);
        ConverterController* best = worker->FindBestConverter();
        // Stops the test on a null result, which the next check would dereference.
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->OutputResId(), c.expected) << c.storage1 << "/" << c.converter1 << " and " << c.storage2
                                                   << "/" << c.converter2;
    }
    Stock(ResId::Converted_1, 0, 0);
    Stock(ResId::Converted_2, 0, 0);
    EXPECT_EQ(worker->FindBestConverter(), nullptr);
}

// The first storage holds 1 against 6, so it is served first. The bag takes 5 of the 8 waiting,
// which leaves 3 and brings the storage to 6. The second trip adds those 3 for a total of 9.
TEST_F(StorageWorkerControllerTest, AWorkerTakesWhatItsBagHoldsAndCarriesItAllToTheStorage) {
    Stock(ResId::Converted_1, 1, 8);
    Stock(ResId::Converted_2, 6, 4);
    Hire(5);
    engine().StepSeconds(1.1f);
    EXPECT_EQ(Converter(ResId::Converted_1).OutCount(), 3) << "capacity 5 at a converter holding 8";
    ASSERT_FALSE(view->walks.empty());
    EXPECT_EQ(view->walks[0], ServerPointOf(ResId::Converted_1));
    // By about 1.7 s the load has left the bag but is still in the air, so the bag is empty while
    // the storage has not counted it.
    engine().StepSeconds(0.6f);
    EXPECT_EQ(bagSave->TotalCount(), 0) << "the whole load goes to the storage";
    EXPECT_EQ(view->walks[1], shelfViews.At(ResId::Converted_1)->StorageView()->ServerPoint());
    EXPECT_EQ(storages->GetController(ResId::Converted_1).Count(), 1) << "counted only when the flights land";
    // Long enough for the second trip to finish. The first converter is empty by then, so later
    // trips cannot change the 9.
    engine().StepSeconds(10.f);
    EXPECT_EQ(storages->GetController(ResId::Converted_1).Count(), 9)
        << "6 after the first load landed, a tie with the second storage, so back for the 3 left";
    EXPECT_EQ(Converter(ResId::Converted_1).OutCount(), 0);
}

TEST_F(StorageWorkerControllerTest, WithNothingToFetchTheWorkerIsSadAndAsksAgainEverySecond) {
    Hire(5);
    // Looks come at about 1, 2 and 3 s, which gives three moods. Stopping halfway between two
    // looks keeps the count clear of frame rounding.
    engine().StepSeconds(3.5f);
    EXPECT_EQ(view->moods, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(view->walks.empty());
    Stock(ResId::Converted_2, 0, 2);
    // The fourth look finds the 2 products. The check falls before the unloading, so they are
    // still in the bag.
    engine().StepSeconds(1.f);
    EXPECT_EQ(view->moods.back(), false);
    EXPECT_EQ(bagSave->Count(ResId::Converted_2), 2);
    EXPECT_EQ(Converter(ResId::Converted_2).OutCount(), 0);
}

// One look happens before Dispose. The 4 products added afterwards are bait: a cycle still running
// would record a second mood and empty the converter.
TEST_F(StorageWorkerControllerTest, DisposingEndsTheCycleQuietly) {
    Hire(5);
    engine().StepSeconds(1.5f);
    worker->Dispose();
    Stock(ResId::Converted_1, 0, 4);
    engine().StepSeconds(3.f);
    EXPECT_EQ(view->moods.size(), 1u);
    EXPECT_EQ(Converter(ResId::Converted_1).OutCount(), 4);
}

}  // namespace
}  // namespace zorez::production
