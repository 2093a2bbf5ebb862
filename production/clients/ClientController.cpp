/*
 * Drives one client through a chain of coroutines: the storages of its order, then a desk or an
 * angry farewell, then the walk home and the completion event. The result of the storage part
 * chooses between desk and farewell. One token spans the whole life, while narrower linked tokens
 * end a single storage wait or desk visit and leave the life running. Cancellation shows up both
 * as a token state checked after awaits and as an exception, which LifeCycle swallows.
 */
#include "production/clients/ClientController.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/animation/HeadLook.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "production/clients/LineWalk.h"

namespace zorez::production {

std::shared_ptr<ClientController> ClientController::Create(
    std::shared_ptr<production::ClientDataController> clientDataController, IClientView& view,
    CashiersService& cashiersService, StorageService& storageService,
    const player::PlayerMoveController& playerMoveController, float clientLeaveTimeLimit) {
    // The constructor is private, out of reach of make_shared; shared ownership is required
    // because the coroutines call shared_from_this.
    std::shared_ptr<ClientController> client(new ClientController(std::move(clientDataController), view,
                                                                  cashiersService, storageService,
                                                                  clientLeaveTimeLimit));
    if (engine::HeadLook* head = view.HeadAim()) head->Follow(playerMoveController.Transform());
    return client;
}

// The cashiers service must already be held by a shared_ptr here, otherwise the weak reference is
// empty and Cashiers() throws.
ClientController::ClientController(std::shared_ptr<production::ClientDataController> clientDataController,
                                   IClientView& view, CashiersService& cashiersService,
                                   StorageService& storageService, float clientLeaveTimeLimit)
    : _clientDataController(std::move(clientDataController)),
      _view(&view),
      _cashiersService(cashiersService.weak_from_this()),
      _storageService(&storageService),
      _clientLeaveTimeLimit(clientLeaveTimeLimit),
      _spawnPosition(view.Position()) {}

void ClientController::StartLifeCycle() { engine::Forget(LifeCycle()); }

engine::Task<> ClientController::LifeCycle() {
    // Nobody awaits this coroutine, so its own reference keeps the client alive until the life
    // ends.
    auto self = shared_from_this();
    const engine::CancellationToken life = _cancellationTokenSource.Token();
    try {
        const bool served = co_await StorageInteraction(life);
        // A cancelled step may also return normally, so the token is checked before each next
        // step; a cancelled client neither walks home nor raises the event.
        if (life.IsCancellationRequested()) co_return;
        if (served)
            co_await CashierInteraction(life);
        else
            co_await _view->OnCanNotWaitMore(life);
        if (life.IsCancellationRequested()) co_return;
        co_await _view->GoToPoint(_spawnPosition, life);
        if (life.IsCancellationRequested()) co_return;
        _view->Disable();
        if (EventClientLifeCycleCompleted.HasListeners()) EventClientLifeCycleCompleted.Invoke(*this);
    } catch (const engine::OperationCanceledException&) {
    }
}

engine::Task<bool> ClientController::StorageInteraction(engine::CancellationToken token) {
    auto self = shared_from_this();
    // A copy, so the loop does not depend on the order's storage while it is suspended.
    const std::vector<resources::ResCount> order = _clientDataController->Order();
    for (const resources::ResCount& line : order) {
        std::shared_ptr<StorageClientsController> storage;
        if (!_storageService->TryGetController(line.Id(), storage)) {
            engine::Log::ErrorF("DoStorageInteraction: No storage found for ResId {}", resources::ToString(line.Id()));
            co_return false;
        }
        // One source per order line: cancelling it ends whichever of the two waits lost the race,
        // without touching the client's life.
        engine::CancellationTokenSource wait = engine::CancellationTokenSource::CreateLinkedTokenSource({token});
        const engine::Task<> inLine = storage->WaitInLine(self, wait.Token());
        const engine::Task<> patience = WaitTime(storage, _clientLeaveTimeLimit, wait.Token());
        const int first = co_await engine::WhenAny(inLine, patience);
        wait.Cancel();
        wait.Dispose();
        // The life token cancels both waits too, so the winner's index means something only after
        // this check. Throwing also skips the farewell.
        if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
        if (first == 1) co_return false;
        co_await _view->OnTakeItem(token);
    }
    co_return true;
}

// With a limit of 10 seconds, 5 seconds of waiting give a sadness of 0.5. A limit of 0 never
// enters the loop, which also keeps the division away from zero.
engine::Task<> ClientController::WaitTime(std::shared_ptr<StorageClientsController> storage, float time,
                                          engine::CancellationToken token) {
    auto self = shared_from_this();
    float elapsed = 0.f;
    while (elapsed < time && !token.IsCancellationRequested()) {
        co_await engine::Delay(kPatienceTick, token);
        if (token.IsCancellationRequested()) co_return;
        elapsed += kPatienceTick;
        float progress = 0.f;
        if (storage->IsOrderStarted(*this))
            elapsed = 0.f;
        else
            progress = std::clamp(elapsed / time, 0.f, 1.f);
        _view->UpdateSadnesLevel(progress);
    }
}

// Each round is one visit to one desk. Only a completed sale sets _isCashierDone, so a visit
// broken off by a change in the number of desks leads to a new choice.
engine::Task<> ClientController::CashierInteraction(engine::CancellationToken token) {
    auto self = shared_from_this();
    _isCashierDone = false;
    while (!_isCashierDone && !token.IsCancellationRequested()) {
        std::shared_ptr<CashierController> cashier = co_await WaitCashier(token);
        if (token.IsCancellationRequested()) co_return;
        _cashierCts = std::make_unique<engine::CancellationTokenSource>();
        // The visit ends when either the client's life or this one visit is cancelled.
        engine::CancellationTokenSource pass =
            engine::CancellationTokenSource::CreateLinkedTokenSource({token, _cashierCts->Token()});
        Cashiers().EventCashiersCountChanged.Add(this, &ClientController::OnCashiersCountChanged);
        co_await WorkWithCashier(std::move(cashier), pass.Token());
        // Locked directly instead of through Cashiers(), which would throw if the service went
        // away during the visit and skip the cleanup below.
        if (const auto cashiers = _cashiersService.lock())
            cashiers->EventCashiersCountChanged.Remove(this, &ClientController::OnCashiersCountChanged);
        pass.Dispose();
        _cashierCts.reset();
    }
}

// The lock ends on return, so use the reference at once and do not keep it across an await.
CashiersService& ClientController::Cashiers() const {
    const auto cashiers = _cashiersService.lock();
    if (!cashiers) throw engine::OperationCanceledException();
    return *cashiers;
}

void ClientController::OnCashiersCountChanged() {
    // Null between visits, when there is no desk to leave and WaitCashier asks for one itself.
    if (_cashierCts) _cashierCts->Cancel();
}

engine::Task<std::shared_ptr<CashierController>> ClientController::WaitCashier(engine::CancellationToken token) {
    auto self = shared_from_this();
    std::shared_ptr<CashierController> cashier;
    // With a desk available the client skips the wait line; otherwise it walks there, faces the
    // player's desk and asks again every second.
    if (Cashiers().TryGetBestCashier(cashier)) co_return cashier;
    const engine::Vector3 place = Cashiers().PositionInPlayerWaitLine(self);
    co_await _view->GoToPoint(place, token);
    co_await _view->RotateToPoint(Cashiers().PlayerCashierView().Position(), kTurnTime, token);
    while (!Cashiers().TryGetBestCashier(cashier)) co_await engine::Delay(kWaitCashierTime, token);
    co_return cashier;
}

engine::Task<> ClientController::WorkWithCashier(std::shared_ptr<CashierController> cashier,
                                                 engine::CancellationToken token) {
    auto self = shared_from_this();
    // Joining comes before walking, because the place to walk to follows from the client's index
    // in the desk's line.
    cashier->AddOrder(self);
    try {
        // Served once it stands at the first place of the line.
        for (;;) {
            const bool arrived = co_await MoveToCashier(cashier, token);
            if (arrived && cashier->IsThisOrderTurn(*this)) break;
            // Also reached when the place changed on the way: a client heading for index 2 that
            // moves up to 1 pauses half a second, then walks to the new place.
            co_await engine::Delay(kLineStepTime, token);
        }
        // The visit's token is not passed on, so a change in the number of desks does not reach
        // the sale through it.
        co_await cashier->ProcessOrder(self);
        _isCashierDone = true;
    } catch (const engine::OperationCanceledException&) {
        // Gives up the place in this line and stops the exception here, so CashierInteraction can
        // choose another desk or end with the life.
        cashier->RemoveOrder(*this);
    }
}

engine::Task<bool> ClientController::MoveToCashier(std::shared_ptr<CashierController> cashier,
                                                  engine::CancellationToken token) {
    auto self = shared_from_this();
    const int index = cashier->GetOrderIndex(*this);
    _view->SetOrderIndex(index);
    const std::function<bool()> moved = [this, cashier, index] { return cashier->GetOrderIndex(*this) != index; };
    const bool arrived = co_await LineWalk::ToPlace(*_view, cashier->PositionByOrder(*this), moved, token);
    // Checked again after the walk, since the index may have changed by the time it ends.
    co_return arrived && cashier->GetOrderIndex(*this) == index;
}

void ClientController::Dispose() {
    if (_cashierCts) {
        _cashierCts->Cancel();
        _cashierCts.reset();
    }
    // Cancelled before being disposed of, so that coroutines still waiting on the token are told
    // to stop.
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource.Dispose();
}

}  // namespace zorez::production
