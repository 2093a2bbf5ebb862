/*
 * Runs a worker as an endless loop of two passes that share the bag: ConverterPass fills it and
 * StoragePass empties it. The view does the walking and its tray takes part in both hand-overs.
 * StartWork launches the loop and Dispose ends it by cancelling the token, which the passes check
 * after walking and before moving goods.
 */
#include "production/storageworkers/StorageWorkerController.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/async/Awaiters.h"

namespace zorez::production {

StorageWorkerController::StorageWorkerController(IStorageWorkerView& view,
                                                 std::shared_ptr<resources::ResReceiver> resReceiver,
                                                 const ConvertersService& convertersService,
                                                 const StorageService& storageService,
                                                 const player::PlayerMoveController& playerMoveController)
    : _resReceiver(std::move(resReceiver)),
      _view(&view),
      _convertersService(&convertersService),
      _storageService(&storageService),
      _cancellationTokenSource(std::make_unique<engine::CancellationTokenSource>()) {
    // Done for each new controller, so a view taken from the pool plays its arrival again.
    _view->Initialize();
    _view->SetLookTarget(playerMoveController.Transform());
}

ConverterController* StorageWorkerController::FindConverter() const {
    std::vector<resources::ResId> ids = _storageService->StorageIds();
    auto count = [this](resources::ResId id) { return _storageService->GetController(id).Count(); };
    // Stable, so equal counts keep the storages' order. With counts 4, 0 and 2 the storages are
    // tried as 0, 2, 4; if the converter of the empty one has nothing waiting, the one with 2 is
    // next.
    std::stable_sort(ids.begin(), ids.end(), [&count](resources::ResId a, resources::ResId b) {
        return count(a) < count(b);
    });
    for (resources::ResId id : ids) {
        ConverterController* converter = nullptr;
        if (_convertersService->TryGetConverter(id, converter) && converter->OutCount() >= 1) return converter;
    }
    return nullptr;
}

void StorageWorkerController::StartWork() {
    // Each call starts another loop, so call it once per worker. After Dispose it does nothing.
    if (_cancellationTokenSource) engine::Forget(Work(_cancellationTokenSource->Token()));
}

engine::Task<> StorageWorkerController::Work(engine::CancellationToken token) {
    // Keeps the controller alive while the loop is suspended, even after its owner has dropped it.
    auto self = shared_from_this();
    co_await engine::Delay(kStartDelay, token);
    while (!token.IsCancellationRequested()) {
        co_await ConverterPass(token);
        if (token.IsCancellationRequested()) break;
        co_await StoragePass(token);
        if (token.IsCancellationRequested()) break;
        // Both passes can return without waiting; this gives up the frame so that the loop cannot
        // spin.
        co_await engine::Yield(token);
    }
}

engine::Task<> StorageWorkerController::ConverterPass(engine::CancellationToken token) {
    // A full bag goes straight to unloading.
    if (_resReceiver->IsFull()) co_return;
    ConverterController* converter = nullptr;
    while (!token.IsCancellationRequested()) {
        converter = FindConverter();
        _view->SetSad(converter == nullptr);
        if (converter != nullptr) break;
        co_await engine::Delay(kSadRecheck, token);
    }
    // Null here means the wait was cancelled before a converter turned up.
    if (converter == nullptr) co_return;
    // The converter may be gone by the time the worker arrives: look it up again then.
    const resources::ResId id = converter->OutputResId();
    co_await _view->GoToPoint(converter->View().ServerPoint(), token);
    if (token.IsCancellationRequested() || !_convertersService->TryGetConverter(id, converter)) co_return;
    // What leaves the converter is the amount the bag reports, not the amount offered, so the two
    // stay in agreement.
    const int amount = _resReceiver->Put(id, converter->OutCount());
    converter->GetOut(amount, _view->ResCountView());
    co_await engine::Delay(kHandOverWait, token);
    co_await engine::Yield(token);
}

engine::Task<> StorageWorkerController::StoragePass(engine::CancellationToken token) {
    if (_resReceiver->IsEmpty()) co_return;
    for (resources::ResId id : _resReceiver->GetIds()) {
        if (_resReceiver->IsEmpty(id)) continue;
        // The shared pointer holds the storage's controller through the walk, so unlike the
        // converter it needs no second lookup on arrival.
        std::shared_ptr<StorageClientsController> storage;
        if (!_storageService->TryGetController(id, storage)) co_return;
        co_await _view->GoToPoint(storage->View().ServerPoint(), token);
        // Checked before the bag is touched: a worker stopped on the way keeps its goods in the
        // bag.
        if (token.IsCancellationRequested()) co_return;
        // INT_MAX asks for whatever the bag has of this resource.
        const int amount = _resReceiver->Get(id, INT_MAX);
        storage->Add(amount, _view->ResCountView());
        co_await engine::Delay(kHandOverWait, token);
    }
    co_await engine::Yield(token);
}

void StorageWorkerController::Dispose() {
    // The source is reset below, so a second call stops here. Dropping the controller without
    // Dispose would not end the loop, because Work holds its own pointer to it.
    if (!_cancellationTokenSource) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
}

}  // namespace zorez::production
