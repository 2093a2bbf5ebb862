#pragma once
// A small sale floor for the clients: shelves without places (in play at
// once), the desks of the cashiers' doubles and clients that walk at once and
// record their mood.
#include <memory>
#include <string>
#include <vector>

#include "core/game/GameDataState.h"
#include "core/resources/ResReceiver.h"
#include "core/resources/ResSave.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/StorageSaveData.h"
#include "hunt/player/BagSizeController.h"
#include "production/clients/ClientController.h"
#include "production/storages/StoragePlaceView.h"
#include "production/storages/StorageService.h"
#include "production/storages/StorageStaticData.h"
#include "production/storages/StorageView.h"
#include "tests/production/cashiers/CashierTestSupport.h"
#include "tests/upgrades/places/PlacesFixture.h"

namespace zorez::production::testing {

// Walks at once and records its patience and its moods.
class MoodClientView : public TestClientView {
public:
    using TestClientView::TestClientView;
    void UpdateSadnesLevel(float progress) override { sadness.push_back(progress); }
    engine::Task<> OnCanNotWaitMore(engine::CancellationToken) override {
        ++angry;
        return engine::Task<>::CompletedTask();
    }
    engine::Task<> OnTakeItem(engine::CancellationToken) override {
        ++happy;
        return engine::Task<>::CompletedTask();
    }
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) override {
        walks.push_back(point);
        return TestClientView::GoToPoint(point, token);
    }
    void Disable() override { ++disabled; }

    std::vector<float> sadness;
    std::vector<engine::Vector3> walks;
    int angry = 0;
    int happy = 0;
    int disabled = 0;
};

class ClientsWorld : public zorez::testing::PlacesTest {
protected:
    ClientsWorld();
    ~ClientsWorld() override;

    // A shelf of the id at x, facing +z, holding `stock`.
    void Shelf(resources::ResId id, float x, int stock);
    void OpenShop();
    // A client spawned at the origin with the order, its life started.
    std::shared_ptr<ClientController> Spawn(std::vector<resources::ResCount> order, MoodClientView*& view);
    void WalkTo(engine::Vector3 to);
    numbers::BigValue Pile() const { return cashiers->MoneyStorage().Money(); }

    std::shared_ptr<StandingPlayer> playerView = std::make_shared<StandingPlayer>();
    std::shared_ptr<input::InputController> input = std::make_shared<input::InputController>();
    std::shared_ptr<player::PlayerMoveController> player;
    resources::ResSave bagSave;
    resources::ResReceiver bagReceiver{bagSave};
    BagModel bagModel;
    player::BagSizeController bagController{bagReceiver, bagModel};

    saves::StorageSaveData storageSave;
    StorageStaticData storageData;
    resources::ResVisualData visuals;
    StorageService::Views shelfViews;
    std::unique_ptr<StorageService> storages;

    std::shared_ptr<saves::CashiersSaveData> cashierSave = std::make_shared<saves::CashiersSaveData>();
    CashierStaticData cashierData;
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    FixedPrices prices;
    TestPlaces places;
    std::shared_ptr<CashiersService> cashiers;

    std::vector<std::unique_ptr<MoodClientView>> views;
    std::vector<std::shared_ptr<ClientController>> clients;
    std::vector<std::string> completed;
};

}  // namespace zorez::production::testing
