/*
 * Runs storage workers against real converters and storages: a worker picks a converter, fills its
 * bag there, unloads at the matching storage and starts over. Open writes the counts into the
 * saves and builds the storages, Hire adds one worker, and stepping the engine drives its cycle.
 * The saves are shared state that the converters, storages and tests all use, so changing them
 * later steers the worker's next choice. The last test covers the service that hires workers by
 * level and keeps their bags in the game's data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameDataState.h"
#include "core/saves/StorageSaveData.h"
#include "core/saves/StorageWorkersSave.h"
#include "hunt/input/InputController.h"
#include "hunt/player/BagSizeController.h"
#include "engine/scene/ComponentRegistry.h"
#include "production/storages/StorageService.h"
#include "production/storageworkers/StorageWorkerController.h"
#include "production/storageworkers/StorageWorkersService.h"
#include "production/storageworkers/StorageWorkerView.h"
#include "production/storageworkers/TestStorageWorker.h"
#include "tests/hunt/player/PlayerTestSupport.h"
#include "tests/production/converters/ConvertersFixture.h"

namespace zorez::production {
namespace {

using resources::ResId;

// A tray on an object of the test scene that counts what lands on it.
class CountingTray : public IClientResCountView {
public:
    explicit CountingTray(engine::Transform* at) : _at(at) {}
    engine::Transform* Transform() const override { return _at; }
    engine::Vector3 GetViewPosition(int) const override { return {}; }
    engine::Vector3 GetLastPosition() const override { return _at->position(); }
    void Show(engine::GameObject*) override { ++shown; }
    void OnGetOrder() override {}
    // The count drops to zero for Hide and by one for HideLast, with no lower bound, so an
    // unmatched HideLast would show up as a negative number.
    void Hide() override { shown = 0; }
    void HideLast() override { --shown; }
    engine::Vector3 GetNextPosition() const override { return {}; }
    int shown = 0;

private:
    engine::Transform* _at;
};

// A worker that records its mood and carries a tray.
class RecordingWorker : public TestStorageWorker {
public:
    explicit RecordingWorker(engine::Transform* trayAt) : tray(trayAt) {}
    void SetSad(bool isSad) override { moods.push_back(isSad); }
    IClientResCountView* ResCountView() const override { return &tray; }
    // Mutable because the const ResCountView has to hand out a pointer through which the tray can
    // be changed.
    mutable CountingTray tray;
    std::vector<bool> moods;
};

class StorageWorkersTest : public zorez::testing::ConvertersTest {
protected:
    StorageWorkersTest() {
        // Gives Converted_2 a template for its flying products, with the CurrencyAnimation
        // component on it.
        auto flying = engine::Engine::CreateTemplate("FlyingConverted_2");
        flying->AddComponent<views::animations::CurrencyAnimation>();
        visuals.ResourceAnimations().Set(ResId::Converted_2, flying);
        AddConverter(1, 1);
        AddConverter(2, 1);
    }
    // Disposes the users before what they use: the service and the worker hold references to the
    // storages, and the storages were given the player. The checks are needed because a test may
    // not create every one of them. Some tests dispose the worker or service themselves, so
    // Dispose must accept a second call.
    ~StorageWorkersTest() override {
        if (workers) workers->Dispose();
        if (worker) worker->Dispose();
        if (storages) storages->Dispose();
        player->Dispose();
    }

    // Converters and shelves without places, with these products waiting and in stock.
    void Open(int waiting1, int waiting2, int stock1, int stock2) {
        // The counts go into the saves before the converters and storages are built on them.
        convertersSaves.GetConverterSave(ResId::Converted_1)->CountOut = waiting1;
        convertersSaves.GetConverterSave(ResId::Converted_2)->CountOut = waiting2;
        storageSave.GetStorage(ResId::Converted_1)->Count = stock1;
        storageSave.GetStorage(ResId::Converted_2)->Count = stock2;
        StartConverters();
        StorageService::Views shelves;
        for (ResId id : {ResId::Converted_1, ResId::Converted_2}) {
            engine::GameObject* root = Make("Shelf" + resources::ToString(id));
            auto* place = root->AddComponent<views::storages::StoragePlaceView>();
            auto* shelf = Make("Storage", root->transform())->AddComponent<views::storages::StorageView>();
            views::storages::StorageView::Parts parts;
            // The stop zone is the only part these shelves get. With no layout view or count text,
            // tests read the stock from the controller.
            parts.stopZoneView = Make("Zone", shelf->transform())->AddComponent<views::player::StopZoneView>();
            shelf->SetParts(parts);
            place->SetStorageView(shelf);
            shelves.Set(id, place);
        }
        storages = std::make_unique<StorageService>(storageSave, storageData, player, bagController, shelves,
                                                    *service, visuals);
    }
    // Needs Open first, since it dereferences storages, which is null until then. The worker does
    // nothing until StartWork, which lets a test question it without running its cycle.
    std::shared_ptr<StorageWorkerController> Hire(int bagSize) {
        worker = std::make_shared<StorageWorkerController>(view, std::make_shared<resources::ResReceiver>(workerBag),
                                                           *converters, *storages, *player);
        worker->SetBagSize(bagSize);
        return worker;
    }
    int Stock(ResId id) { return storages->GetController(id).Count(); }

    saves::StorageSaveData storageSave;
    StorageStaticData storageData;
    std::shared_ptr<player::testing::RecordingPlayerView> playerView =
        std::make_shared<player::testing::RecordingPlayerView>();
    // The declaration order matters from here on: the bag controller takes storageBag and noBag by
    // reference, and the worker takes view and workerBag. Members are destroyed in reverse order,
    // so what is referred to outlives its user.
    std::shared_ptr<player::PlayerMoveController> player =
        player::PlayerMoveController::Create(playerView, std::make_shared<input::InputController>(), nullptr);
    resources::ResSave storageBagSave;
    resources::ResReceiver storageBag{storageBagSave};
    player::testing::NoBagView noBag;
    player::BagSizeController bagController{storageBag, noBag};
    std::unique_ptr<StorageService> storages;
    RecordingWorker view{Make("Tray")->transform()};
    resources::ResSave workerBag;
    std::shared_ptr<StorageWorkerController> worker;
    std::unique_ptr<StorageWorkersService> workers;
};

// FindConverter is called directly and the saves are rewritten between cases, which works because
// it reads the counts anew on each call.
TEST_F(StorageWorkersTest, TheLeastStockedStorageWithProductsWaitingIsServedFirst) {
    Open(0, 0, 0, 0);
    Hire(5);
    struct Case {
        int waiting1, waiting2, stock1, stock2;
        ResId served;
    };
    const Case cases[] = {
        {8, 3, 4, 2, ResId::Converted_2},  // the emptier shelf even though its converter holds less
        {8, 3, 4, 4, ResId::Converted_1},  // a tie keeps the storages' order
        {8, 0, 4, 2, ResId::Converted_1},  // nothing waits for the emptier one
        {0, 0, 4, 2, ResId::Res_1},        // nothing to fetch
    };
    for (const Case& c : cases) {
        convertersSaves.GetConverterSave(ResId::Converted_1)->CountOut = c.waiting1;
        convertersSaves.GetConverterSave(ResId::Converted_2)->CountOut = c.waiting2;
        storageSave.GetStorage(ResId::Converted_1)->Count = c.stock1;
        storageSave.GetStorage(ResId::Converted_2)->Count = c.stock2;
        ConverterController* found = worker->FindConverter();
        // Res_1 stands for a null result, as neither converter in this fixture makes it.
        const ResId served = found ? found->OutputResId() : ResId::Res_1;
        EXPECT_EQ(served, c.served) << c.waiting1 << " " << c.waiting2 << " " << c.stock1 << " " << c.stock2;
    }
}

// With stock 0 against 3 the worker goes to the first storage. It takes min(5, 8) = 5, unloads
// them, then takes the remaining 3, for 8 in the end. The bag empties when the products take off
// and the stock rises when they land, so in between they are in neither count.
TEST_F(StorageWorkersTest, AWorkerTakesWhatItsBagHoldsAndUnloadsItAtTheStorage) {
    Open(8, 0, 0, 3);
    Hire(5)->StartWork();
    engine().StepSeconds(1.1f);
    EXPECT_EQ(Converter(ResId::Converted_1).OutCount(), 3) << "a bag of 5 at a converter holding 8";
    EXPECT_EQ(worker->Bag().Count(ResId::Converted_1), 5) << "the bag counts them before they fly";
    EXPECT_EQ(view.moods, std::vector<bool>{false});
    engine().StepSeconds(0.6f);
    EXPECT_EQ(worker->Bag().Count(ResId::Converted_1), 0) << "unloaded at the storage after 0.5 s";
    EXPECT_EQ(Stock(ResId::Converted_1), 0) << "the products count when they land";
    engine().StepSeconds(1.f);
    EXPECT_EQ(Stock(ResId::Converted_1), 5);
    // The first storage now holds 5 against 3, yet it is served again because nothing waits for
    // the second.
    EXPECT_EQ(Converter(ResId::Converted_1).OutCount(), 0) << "then it fetches the 3 left, the other shelf's converter being empty";
    engine().StepSeconds(1.f);
    EXPECT_EQ(Stock(ResId::Converted_1), 8);
    worker->Dispose();
    engine().StepSeconds(2.f);  // the last products land on the tray, which the test owns
}

// The first look also comes after a one second wait, so 1.05 s gives one mood and 3.05 s gives
// three.
TEST_F(StorageWorkersTest, WithNothingToFetchAWorkerLooksSadAndLooksAgainEverySecond) {
    Open(0, 0, 0, 0);
    Hire(5)->StartWork();
    engine().StepSeconds(1.05f);
    EXPECT_EQ(view.moods, std::vector<bool>{true});
    engine().StepSeconds(2.f);
    EXPECT_EQ(view.moods, (std::vector<bool>{true, true, true}));
    // Adding products between two looks makes the next one, at about 4 s, succeed: the mood turns
    // false and both products fit in the bag of 5.
    convertersSaves.GetConverterSave(ResId::Converted_2)->CountOut = 2;
    engine().StepSeconds(1.f);
    EXPECT_EQ(view.moods.back(), false);
    EXPECT_EQ(worker->Bag().Count(ResId::Converted_2), 2);
    worker->Dispose();
    // The size is taken after Dispose, so only moods recorded by a cycle that is still running
    // could change it.
    const auto moods = view.moods.size();
    engine().StepSeconds(3.f);
    EXPECT_EQ(view.moods.size(), moods) << "a disposed worker's cycle has ended";
}

TEST_F(StorageWorkersTest, ActivationHiresTheCountLevelsWorkersAndEachCountGradeAddsTheDifference) {
    Open(0, 0, 0, 0);
    const auto json = data::DataReader::Json::parse(R"({
        "workersCountByLevel": [{"price": 1, "reward": 2}, {"price": 0, "reward": 3}],
        "workersSpeedByLevel": [{"price": 1, "reward": 2.5}, {"price": 0, "reward": 3}],
        "workersBagSizeByLevel": [{"price": 0, "reward": 4}],
        "workerView": {"name": "Server", "components": [{"type": "StorageWorkerView"}]}})");
    std::shared_ptr<StorageWorkersStaticData> workerData;
    // The worker's view is described by component name, so the type is registered before the data
    // and the workers are made from it.
    engine::ComponentRegistry::Register<StorageWorkerView>("StorageWorkerView");
    workerData = StorageWorkersStaticData::FromData(data::DataReader(json, "StorageWorkersStaticData.json"));
    saves::StorageWorkersSave workersSave;
    auto& bags = game::GameDataState::Instance()->StorageWorkers();
    // The list belongs to a game-wide instance that may already hold bags, so the test compares
    // against this size instead of zero.
    const std::size_t bagsBefore = bags.size();
    workers = std::make_unique<StorageWorkersService>(workersSave, *workerData, *storages, *converters,
                                                      currencyService, *game::GameDataState::Instance(),
                                                      engine::Vector3{3.f, 0.f, 1.f}, player);
    EXPECT_EQ(workers->WorkersCount(), 0) << "idle until its place is bought";
    workers->Activate();
    // A second activation must change nothing: there are still 2 workers, not 4.
    workers->Activate();
    EXPECT_EQ(workers->WorkersCount(), 2);
    EXPECT_EQ(bags.size(), bagsBefore + 2);
    EXPECT_EQ(workers->Workers()[0]->Bag().Size(), 4);
    // One gem pays the first level's price of 1. The next reward is a total of 3 workers, so 3 - 2
    // = 1 is hired.
    currencyService.Add(currencies::CurrencyId::Gems, 1);
    EXPECT_TRUE(workers->CountLevelUpService().TryLevelUp());
    EXPECT_EQ(workers->WorkersCount(), 3) << "one more worker, not three";
    EXPECT_EQ(bags.size(), bagsBefore + 3);
    // The fixture's destructor disposes the service again after this.
    workers->Dispose();
    EXPECT_EQ(bags.size(), bagsBefore) << "a finished island leaves no bags in the run's list";
}

}  // namespace
}  // namespace zorez::production
