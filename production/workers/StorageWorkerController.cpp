/*
 * Runs one worker's endless round between converters and storages as a coroutine. WorkCycle
 * alternates ConverterPass, which fills the bag, with StoragePass, which empties it, and the bag
 * is the state they share. One cancellation token, owned by the controller, runs through every
 * wait and walk, so Dispose can stop the round wherever it is. StartWork has to come before
 * Dispose, because without the token source it does nothing.
 */
#include "production/workers/StorageWorkerController.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/async/Awaiters.h"

namespace zorez::production {

using resources::ResId;

StorageWorkerController::StorageWorkerController(std::shared_ptr<IStorageWorkerView> view,
                                                 std::shared_ptr<resources::ResSave> bagSave,
                                                 ConvertersService& convertersService, StorageService& storageService,
                                                 engine::Transform* playerTransform)
    : _view(std::move(view)),
      _bagSave(std::move(bagSave)),
      _resReceiver(std::make_unique<resources::ResReceiver>(*_bagSave)),
      _convertersService(&convertersService),
      _storageService(&storageService),
      _cancellationTokenSource(std::make_unique<engine::CancellationTokenSource>()) {
    _view->Initialize();
    _view->SetLookTarget(playerTransform);
}

StorageWorkerController::~StorageWorkerController() { Dispose(); }

void StorageWorkerController::Dispose() {
    // The source is moved out before it is cancelled, so a repeated call, such as the destructor's
    // after an explicit Dispose, returns here.
    if (!_cancellationTokenSource) return;
    auto cts = std::move(_cancellationTokenSource);
    cts->Cancel();
    cts->Dispose();
}

void StorageWorkerController::StartWork() {
    if (_cancellationTokenSource) engine::Forget(WorkCycle(_cancellationTokenSource->Token()));
}

engine::Task<> StorageWorkerController::WorkCycle(engine::CancellationToken token) {
    // The coroutine's own reference keeps the members valid across each wait, even after the
    // service has dropped the worker from its list.
    auto self = shared_from_this();
    try {
        co_await engine::Delay(kStartDelay, token);
        while (!token.IsCancellationRequested()) {
            co_await ConverterPass(token);
            if (token.IsCancellationRequested()) break;
            co_await StoragePass(token);
            if (token.IsCancellationRequested()) break;
            // Both passes can return without suspending, for example ConverterPass on a full bag,
            // so this gives up control at least once per round.
            co_await engine::Yield(token);
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

ConverterController* StorageWorkerController::FindBestConverter() const {
    // Sorted in a local list, with a stable sort so that equal counts keep the service's order.
    // With storages holding 4, 0 and 2, they are tried as 0, 2, 4; if the converter for the empty
    // one has no output, the one for 2 is chosen.
    std::vector<ResId> ids = _storageService->StorageIds();
    const auto count = [this](ResId id) { return _storageService->GetController(id).Count(); };
    std::stable_sort(ids.begin(), ids.end(), [&count](ResId a, ResId b) { return count(a) < count(b); });
    for (ResId id : ids) {
        ConverterController* converter = nullptr;
        if (_convertersService->TryGetConverter(id, converter) && converter != nullptr && converter->OutCount() >= 1)
            return converter;
    }
    return nullptr;
}

engine::Task<> StorageWorkerController::ConverterPass(engine::CancellationToken token) {
    if (_resReceiver->IsFull()) co_return;
    ConverterController* converter = nullptr;
    while (!token.IsCancellationRequested()) {
        converter = FindBestConverter();
        if (converter != nullptr) {
            _view->SetSad(false);
            break;
        }
        _view->SetSad(true);
        co_await engine::Delay(kConverterCheckInterval, token);
    }
    // Still null when the token was cancelled before a converter was found.
    if (converter == nullptr) co_return;
    const ResId id = converter->OutputResId();
    co_await _view->GoToPoint(converter->View().ServerPoint(), token);
    if (token.IsCancellationRequested()) co_return;
    // The converter may have left play during the walk: look it up anew.
    if (!_convertersService->TryGetConverter(id, converter) || converter == nullptr) co_return;
    // The output is counted on arrival, since it may have changed during the walk. The converter
    // gives up just the amount Put returns: if it holds 8 and Put returns 5, 5 leave it.
    const int amount = _resReceiver->Put(id, converter->OutCount());
    converter->GetOut(amount, _view->ResCountView());
    co_await engine::Delay(kHandOverPause, token);
    co_await engine::Yield(token);
}

engine::Task<> StorageWorkerController::StoragePass(engine::CancellationToken token) {
    if (_resReceiver->IsEmpty()) co_return;
    for (ResId id : _resReceiver->GetIds()) {
        if (_resReceiver->IsEmpty(id)) continue;
        std::shared_ptr<StorageClientsController> storage;
        if (!_storageService->TryGetController(id, storage) || !storage) co_return;
        co_await _view->GoToPoint(storage->View().ServerPoint(), token);
        if (token.IsCancellationRequested()) co_return;
        // The largest int asks for everything of this kind, and the storage is credited with what
        // Get actually returned.
        const int amount = _resReceiver->Get(id, std::numeric_limits<int>::max());
        storage->Add(amount, _view->ResCountView());
        co_await engine::Delay(kHandOverPause, token);
    }
    co_await engine::Yield(token);
}

}  // namespace zorez::production
