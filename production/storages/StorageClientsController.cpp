/*
 * Keeps a shelf's saved stock and its queue of clients. Stock changes go through SetCount, which
 * writes the save and then raises EventCountChanged: arrivals get there after the view's flight
 * has ended, removals without waiting for it. WaitInLine carries one client from joining to
 * leaving, walking it forward as _line shortens and then repeating ProcessClient until its order
 * is finished for this resource. The coroutines hold a shared pointer to the controller, so a
 * flight or a stay can outlast the owner's reference.
 */
#include "production/storages/StorageClientsController.h"

#include <algorithm>
#include <functional>

#include "engine/async/Awaiters.h"
#include "production/clients/LineWalk.h"

namespace zorez::production {

namespace {

// Takes the client out of the line when the stay ends, however it ends.
class LeaveLine {
public:
    // Holds the controller next to the callback, because the callback made in WaitInLine captures
    // a raw this.
    LeaveLine(std::shared_ptr<StorageClientsController> storage, std::function<void()> leave)
        : _storage(std::move(storage)), _leave(std::move(leave)) {}
    ~LeaveLine() { _leave(); }
    // A copy would take the client out of the line when it died, in the middle of the stay.
    LeaveLine(const LeaveLine&) = delete;
    LeaveLine& operator=(const LeaveLine&) = delete;

private:
    std::shared_ptr<StorageClientsController> _storage;
    std::function<void()> _leave;
};

}  // namespace

StorageClientsController::StorageClientsController(IStorageView& view, std::shared_ptr<saves::StorageSave> save,
                                                   resources::ResId resId)
    : _view(&view), _save(std::move(save)), _resId(resId) {
    _view->SetCount(_save->Count);
}

void StorageClientsController::AddOne(tools::Delegates::GetVector getPosition) {
    engine::Forget(AddOneAsync(std::move(getPosition)));
}

engine::Task<> StorageClientsController::AddOneAsync(tools::Delegates::GetVector getPosition) {
    auto self = shared_from_this();
    co_await _view->AddOne(std::move(getPosition));
    // Reads the count after the flight, so overlapping flights add up: with 4 in stock and two
    // items in the air, the landings give 5 and then 6.
    SetCount(_save->Count + 1);
}

void StorageClientsController::Add(int amount, IClientResCountView* resCountView) {
    engine::Forget(AddAsync(amount, resCountView));
}

engine::Task<> StorageClientsController::AddAsync(int amount, IClientResCountView* resCountView) {
    auto self = shared_from_this();
    co_await _view->AddCount(amount, resCountView);
    SetCount(_save->Count + amount);
}

void StorageClientsController::Remove(int amount, IClientResCountView* resCountView) {
    // Stops at zero: taking 5 from a stock of 3 leaves 0.
    const int count = std::max(_save->Count - amount, 0);
    engine::Forget(_view->RemoveCount(amount, resCountView));
    SetCount(count);
}

// Leaves the view alone; the constructor and OnEditorChanges are what set its number directly.
void StorageClientsController::SetCount(int count) {
    const int previous = _save->Count;
    _save->Count = count;
    if (EventCountChanged.HasListeners()) EventCountChanged.Invoke(resources::ResChangeEvent(_resId, count, previous));
}

engine::Task<> StorageClientsController::WaitInLine(std::shared_ptr<ILineClient> client,
                                                    engine::CancellationToken token) {
    auto self = shared_from_this();
    _line.push_back(client);
    LeaveLine leave(self, [this, client] { Leave(*client); });

    while (IndexOf(*client) > 0) {
        co_await WalkToPlace(client, token);
        co_await engine::Delay(kWaitStep, token);
    }
    // The line may have moved during the last delay. A client that had walked to index 1 and then
    // became first would otherwise be served from the second place.
    co_await WalkToPlace(client, token);

    // With 3 in stock and 5 still needed, 3 are handed over at once, then the loop looks every
    // half second until more has landed.
    while (!client->ClientDataController().IsFinished(_resId)) {
        if (Count() > 0) {
            ProcessClient(*client);
            co_await engine::Yield(token);
        } else {
            co_await engine::Delay(kWaitStep, token);
        }
    }
}

engine::Task<> StorageClientsController::WalkToPlace(std::shared_ptr<ILineClient> client,
                                                    engine::CancellationToken token) {
    auto self = shared_from_this();
    for (;;) {
        // The index and the target position are taken with no suspension between them, so both
        // mean the same place; a later change of index makes moved true and the loop aims again.
        const int index = IndexOf(*client);
        const std::function<bool()> moved = [this, client, index] { return IndexOf(*client) != index; };
        if (co_await LineWalk::ToPlace(client->View(), PositionByOrder(*client), moved, token)) co_return;
    }
}

int StorageClientsController::IndexOf(const ILineClient& client) const {
    for (std::size_t i = 0; i < _line.size(); ++i)
        if (_line[i].get() == &client) return static_cast<int>(i);
    return -1;
}

void StorageClientsController::Leave(const ILineClient& client) {
    const int index = IndexOf(client);
    if (index >= 0) _line.erase(_line.begin() + index);
}

engine::Vector3 StorageClientsController::PositionByOrder(const ILineClient& client) const {
    // The first client (index 0) stands one ServeDistance from the shelf, the third (index 2)
    // three.
    return _view->Position() + _view->Direction() * (ServeDistance * static_cast<float>(IndexOf(client) + 1));
}

bool StorageClientsController::IsFirstInLine(const ILineClient& client) const {
    return !_line.empty() && _line.front().get() == &client;
}

bool StorageClientsController::IsOrderStarted(const ILineClient& client) const {
    return client.ClientDataController().Data().IsOrderStarted();
}

void StorageClientsController::ProcessClient(ILineClient& client) {
    // The order decides how much is taken, with the stock as the limit, and the stock then falls
    // by that same number.
    const int taken = client.ClientDataController().RemoveFromOrder(Count(), _resId);
    Remove(taken, client.View().ResCountView());
}

void StorageClientsController::OnEditorChanges() { _view->SetCount(Count()); }

// Stays still running find their client gone from the line, which Leave tolerates.
void StorageClientsController::Dispose() { _line.clear(); }

}  // namespace zorez::production
