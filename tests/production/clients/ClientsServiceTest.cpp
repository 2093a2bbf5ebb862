/*
 * Checks the timed spawning of clients, one storage's turn after another, and the bookkeeping
 * around it. Open builds the service and subscribes to added clients before StartGeneration,
 * because the first attempt happens at once. Order lines whose resource has no storage are dropped
 * before a client is made. Live clients are counted per storage and also listed in the game state,
 * and they must leave both when they go home.
 */
#include "production/clients/ClientsService.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "tests/production/clients/ClientsWorld.h"

namespace zorez::production::testing {
namespace {

using numbers::BigValue;
using resources::ResCount;
using resources::ResId;

class FixedSpawn : public interfaces::IGetPosition {
public:
    engine::Vector3 Position() const override { return {0.f, 0.f, 20.f}; }
};

// Clients of Converted_1 want one of it and one Converted_3 (never in play);
// clients of Converted_2 want only Converted_3.
using Order = std::vector<ResCount>;

class ClientsServiceTest : public ClientsWorld {
protected:
    ClientsServiceTest() {
        clientTemplate = engine::Engine::CreateTemplate("Client");
        settings._clientView = clientTemplate->AddComponent<views::clients::ClientView>();
        settings._clientView->SetParts(clientTemplate->AddComponent<engine::NavMeshAgent>(), nullptr);
        settings._clients.Set(ResId::Converted_1, Order{ResCount(ResId::Converted_1, 1), ResCount(ResId::Converted_3, 1)});
        settings._clients.Set(ResId::Converted_2, Order{ResCount(ResId::Converted_2, 1)});
        // The limit applies to each storage on its own, so two storages can hold four clients
        // together.
        settings._maxClientsCount = 2;
        state->Clients().clear();
    }
    // Some tests could end before Open, hence the null check. Disposing here comes before the base
    // class releases the cashiers and storages that the service was given by reference.
    ~ClientsServiceTest() override {
        if (service) service->Dispose();
    }
    ClientsService& Open() {
        OpenShop();
        service = ClientsService::Create(spawn, settings, *cashiers, *storages, state, player);
        service->EventClientAdded.Add([this](ClientController& client) {
            spawned.push_back(client.ClientDataController().Order().front().Id());
            orders.push_back(client.ClientDataController().Order().size());
        });
        return *service;
    }

    std::shared_ptr<engine::GameObject> clientTemplate;
    GenerationSettings settings;
    FixedSpawn spawn;
    std::shared_ptr<game::GameDataState> state = std::make_shared<game::GameDataState>();
    std::shared_ptr<ClientsService> service;
    std::vector<ResId> spawned;
    std::vector<std::size_t> orders;
};

TEST_F(ClientsServiceTest, TwoStoragesTakeTurnsAndAFullOneUsesUpItsTurn) {
    Shelf(ResId::Converted_1, -3.f, 0);
    Shelf(ResId::Converted_2, 3.f, 0);
    Open().StartGeneration();
    EXPECT_EQ(spawned, (std::vector<ResId>{ResId::Converted_1})) << "the first attempt is at once";
    EXPECT_EQ(orders, (std::vector<std::size_t>{1})) << "the line without a storage in play is dropped";
    engine().StepSeconds(5.05f);
    EXPECT_EQ(spawned, (std::vector<ResId>{ResId::Converted_1, ResId::Converted_2}));
    // Attempts come every 5 seconds: 0, 5, 10 and 15 spawn in turn, and the one at 20 falls on a
    // storage that already has its two clients.
    engine().StepSeconds(15.f);
    EXPECT_EQ(service->GetClientsCount(ResId::Converted_1), 2);
    EXPECT_EQ(service->GetClientsCount(ResId::Converted_2), 2);
    EXPECT_EQ(spawned.size(), 4u) << "full storages spawn nobody on their turns";
    EXPECT_EQ(state->Clients().size(), 4u);
}

TEST_F(ClientsServiceTest, AnOrderWhoseLinesAreAllDroppedSpawnsNobody) {
    settings._clients.Set(ResId::Converted_2, Order{ResCount(ResId::Converted_3, 1)});
    Shelf(ResId::Converted_1, -3.f, 0);
    Shelf(ResId::Converted_2, 3.f, 0);
    Open().StartGeneration();
    // The second storage's turn at 5 seconds is spent without a client, and the first gets its
    // next one at 10.
    engine().StepSeconds(5.05f);
    EXPECT_EQ(spawned, (std::vector<ResId>{ResId::Converted_1}));
    engine().StepSeconds(5.f);
    EXPECT_EQ(spawned, (std::vector<ResId>{ResId::Converted_1, ResId::Converted_1}));
}

TEST_F(ClientsServiceTest, AClientGoneHomeLeavesTheLists) {
    Shelf(ResId::Converted_1, -3.f, 0);
    settings._clientLeaveTime = 1;
    Open().StartGeneration();
    ASSERT_EQ(state->Clients().size(), 1u);
    std::vector<int> removed;
    service->EventClientRemoved.Add([&removed](ClientController&) { removed.push_back(1); });
    // Four seconds are enough to get angry and reach home, yet short of the next attempt at 5, so
    // a new client cannot hide the removal.
    engine().StepSeconds(4.f);
    EXPECT_EQ(removed.size(), 1u) << "angry after a second, then home";
    EXPECT_EQ(service->GetClientsCount(ResId::Converted_1), 0);
    EXPECT_TRUE(state->Clients().empty());
}

TEST_F(ClientsServiceTest, GiverAsyncWaitsForTheNextClientAndCancelsCleanly) {
    Shelf(ResId::Converted_1, -3.f, 0);
    Open();
    engine::CancellationTokenSource first;
    const auto waiting = service->GiverAsync(first.Token());
    EXPECT_FALSE(waiting.IsCompleted());
    engine::CancellationTokenSource second;
    const auto cancelled = service->GiverAsync(second.Token());
    second.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    // The two handlers left are the fixture's own, added in Open, and that of the first wait,
    // which is still pending.
    EXPECT_EQ(service->EventClientAdded.ListenerCount(), 2u) << "the cancelled wait left no handler";
    // The first spawn happens inside this call, so the pending wait completes without a time step.
    service->StartGeneration();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.Result()->ClientDataController().Order().front().Id(), ResId::Converted_1);
    const auto now = service->GiverAsync(engine::CancellationToken::None());
    EXPECT_TRUE(now.IsCompleted()) << "a live client is given at once";
}

}  // namespace
}  // namespace zorez::production::testing
