#pragma once
// One client's life: for each line of its order it queues at that storage with
// limited patience (in 100 ms ticks of game time, held at 0 once anything has
// been handed over), then it queues at a desk (choosing again whenever the
// number of desks changes), is served and walks home. A client whose patience
// runs out before it received anything leaves angry without buying.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "hunt/player/PlayerMoveController.h"
#include "production/cashiers/CashiersService.h"
#include "production/clients/ClientDataController.h"
#include "production/clients/ILineClient.h"
#include "production/storages/StorageService.h"

namespace zorez::production {

class ClientController : public ILineClient, public std::enable_shared_from_this<ClientController> {
public:
    static constexpr float kPatienceTick = 0.1f;
    static constexpr float kLineStepTime = 0.5f;
    static constexpr float kWaitCashierTime = 1.f;
    static constexpr float kTurnTime = 0.4f;

    // Raised once, when the client has walked home.
    engine::Event<ClientController&> EventClientLifeCycleCompleted;

    // The view, the services and the move controller outlive the client.
    static std::shared_ptr<ClientController> Create(std::shared_ptr<production::ClientDataController> clientDataController,
                                                    IClientView& view, CashiersService& cashiersService,
                                                    StorageService& storageService,
                                                    const player::PlayerMoveController& playerMoveController,
                                                    float clientLeaveTimeLimit);
    ClientController(const ClientController&) = delete;
    ClientController& operator=(const ClientController&) = delete;

    IClientView& View() const override { return *_view; }
    production::ClientDataController& ClientDataController() const override { return *_clientDataController; }

    void StartLifeCycle();
    void Dispose();

private:
    ClientController(std::shared_ptr<production::ClientDataController> clientDataController, IClientView& view,
                     CashiersService& cashiersService, StorageService& storageService, float clientLeaveTimeLimit);

    engine::Task<> LifeCycle();
    engine::Task<bool> StorageInteraction(engine::CancellationToken token);
    engine::Task<> WaitTime(std::shared_ptr<StorageClientsController> storage, float time,
                            engine::CancellationToken token);
    engine::Task<> CashierInteraction(engine::CancellationToken token);
    engine::Task<std::shared_ptr<CashierController>> WaitCashier(engine::CancellationToken token);
    engine::Task<> WorkWithCashier(std::shared_ptr<CashierController> cashier, engine::CancellationToken token);
    // Walks to the client's place in the desk's line: true on arrival there, false as soon as that
    // place changes on the way (a nearer newcomer went ahead, or the one ahead was served), so that
    // two clients never wait to arrive at one place.
    engine::Task<bool> MoveToCashier(std::shared_ptr<CashierController> cashier, engine::CancellationToken token);
    // The island's cashiers service; a client whose service has gone ends as cancelled.
    CashiersService& Cashiers() const;
    void OnCashiersCountChanged();

    std::shared_ptr<production::ClientDataController> _clientDataController;
    IClientView* _view;
    // Not owned: the service keeps its clients in its lines, and it goes with the island.
    std::weak_ptr<CashiersService> _cashiersService;
    StorageService* _storageService;
    float _clientLeaveTimeLimit;
    engine::CancellationTokenSource _cancellationTokenSource;
    engine::Vector3 _spawnPosition;
    std::unique_ptr<engine::CancellationTokenSource> _cashierCts;
    bool _isCashierDone = false;
};

}  // namespace zorez::production
