/*
 * Builds a small shop in code so that client tests can run a client's whole visit against real
 * services. The constructor makes the player and fills the desk, level and price tables. Shelf
 * collects storage views and their saved stock, and OpenShop builds the storage and cashier
 * services from all of it. Spawn dereferences both services, so OpenShop has to run before the
 * first Spawn.
 */
#include "tests/production/clients/ClientsWorld.h"

namespace zorez::production::testing {

using currencies::CurrencyId;
using numbers::BigValue;

ClientsWorld::ClientsWorld() {
    player = player::PlayerMoveController::Create(playerView, input, nullptr);
    places.desks.push_back(std::make_unique<RecordingCashierView>(engine::Vector3{-4.f, 0.f, -10.f}));
    places.playerDesk = std::make_unique<RecordingCashierView>(engine::Vector3{0.f, 0.f, -10.f});
    places.zone = Make("DeskZone")->AddComponent<views::player::StopZoneView>();
    places.zone->transform()->SetPosition({0.f, 0.f, -10.f});
    // Each pair is the price of the next level and the value at this one: no cashier at level 0,
    // one at level 1.
    cashierData._cashiersCountByLevel = grades::LevelDataList<int>({{BigValue(5), 0}, {BigValue(0), 1}});
    cashierData._cashiersServeTimeByLevel = grades::LevelDataList<float>({{BigValue(0), 4.f}});
    cashierData._profitPercentByLevel = grades::MultiCurrencyLevelDataList<float>({{{}, 1.f}});
    cashierData._storageProfitPercentByLevel = grades::MultiCurrencyLevelDataList<float>({{{}, 1.f}});
    prices.prices[resources::ResId::Converted_1] = BigValue(10);
    prices.prices[resources::ResId::Converted_2] = BigValue(20);
    // Runs last, and gives the service that OpenShop dereferences.
    Start();
}

ClientsWorld::~ClientsWorld() {
    // Clients were handed the services and the player by reference, so they are disposed before
    // them.
    for (const auto& client : clients) client->Dispose();
    // Null when a test never opened the shop.
    if (cashiers) cashiers->Dispose();
    if (storages) storages->Dispose();
    player->Dispose();
}

void ClientsWorld::Shelf(resources::ResId id, float x, int stock) {
    engine::GameObject* root = Make("Shelf" + resources::ToString(id));
    root->transform()->SetPosition({x, 0.f, 0.f});
    auto* place = root->AddComponent<views::storages::StoragePlaceView>();
    engine::GameObject* object = Make("Storage", root->transform());
    auto* shelf = object->AddComponent<views::storages::StorageView>();
    views::storages::StorageView::Parts parts;
    parts.stopZoneView = Make("Zone", object->transform())->AddComponent<views::player::StopZoneView>();
    shelf->SetParts(parts);
    place->SetStorageView(shelf);
    shelfViews.Set(id, place);
    // The stock goes into the save that OpenShop hands to the storage service, not into the view.
    storageSave.GetStorage(id)->Count = stock;
}

void ClientsWorld::OpenShop() {
    storages = std::make_unique<StorageService>(storageSave, storageData, player, bagController, shelfViews, *service,
                                                visuals);
    cashiers = CashiersService::Create(*cashierSave, cashierData, currencyService, prices, places, player,
                                       bagController, nullptr);
}

std::shared_ptr<ClientController> ClientsWorld::Spawn(std::vector<resources::ResCount> order,
                                                      MoodClientView*& view) {
    views.push_back(std::make_unique<MoodClientView>(engine::Vector3{0.f, 0.f, 20.f}, engine::Vector3::Forward()));
    // The raw pointer stays good when the vector grows, as only the owning pointers move.
    view = views.back().get();
    auto client = ClientController::Create(
        std::make_shared<ClientDataController>(std::make_shared<ClientData>(std::move(order))), *view, *cashiers,
        *storages, *player, 35.f);
    // Added before the life cycle starts, so that an early completion is recorded too.
    client->EventClientLifeCycleCompleted.Add([this](ClientController&) { completed.push_back("home"); });
    clients.push_back(client);
    client->StartLifeCycle();
    return client;
}

void ClientsWorld::WalkTo(engine::Vector3 to) {
    input->OnMovePointerDown();
    // The position is set outright, with the pointer held down while the engine runs for 0.15 s.
    playerView->position = to;
    engine().StepSeconds(0.15f);
    input->OnMovePointerUp();
}

}  // namespace zorez::production::testing
