/*
 * Runs a miner as one coroutine that alternates between filling a bag at givers and emptying it at
 * the storage. The storage names the kind it wants, the generation service finds a giver for it,
 * and the giver's TakeDamage gets the bag along with the strike. Unloading takes amounts out of
 * the bag and awaits the storage's AddIn for one kind at a time. One token is handed to the walks,
 * turns and delays; cancelling it ends the loop through an exception that WorkLoop catches.
 */
#include "production/miners/MinerController.h"

#include <exception>
#include <limits>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace zorez::production {

namespace {

// Asked again after each wait, because the giver can be disposed or killed by someone else while
// this miner walks or turns.
bool IsGone(const givers::GiverController& giver) {
    return giver.IsDisposed() || giver.HealthController().IsDead();
}

}  // namespace

std::shared_ptr<MinerController> MinerController::Create(std::shared_ptr<resources::ResSave> bagSave,
                                                         std::shared_ptr<IMinerView> workerView,
                                                         std::shared_ptr<MinersStorageService> minersStorageService,
                                                         givers::GiversGenerationService& giversGenerationService) {
    std::shared_ptr<MinerController> miner(new MinerController(std::move(bagSave), std::move(workerView),
                                                               std::move(minersStorageService),
                                                               giversGenerationService));
    // The loop starts here and not in the constructor: WorkLoop calls shared_from_this, which
    // needs a shared_ptr that already owns the miner.
    engine::Forget(miner->WorkLoop(miner->_cts->Token()));
    return miner;
}

// The members initialise in the header's declaration order, so _bag reads the workerView argument
// before _workerView moves from it. Declaring _workerView ahead of _bag would dereference an
// emptied pointer. BagView() must not be null here; MinersService::AddWorker checks that first.
MinerController::MinerController(std::shared_ptr<resources::ResSave> bagSave, std::shared_ptr<IMinerView> workerView,
                                 std::shared_ptr<MinersStorageService> minersStorageService,
                                 givers::GiversGenerationService& giversGenerationService)
    : _bagSave(std::move(bagSave)),
      _resReceiver(std::make_unique<resources::ResReceiver>(*_bagSave)),
      _bag(std::make_unique<player::BagSizeController>(*_resReceiver, *workerView->BagView())),
      _workerView(std::move(workerView)),
      _minersStorageService(std::move(minersStorageService)),
      _giversGenerationService(&giversGenerationService),
      _cts(std::make_unique<engine::CancellationTokenSource>()) {
    _workerView->Initialize();
}

MinerController::~MinerController() { Dispose(); }

void MinerController::Dispose() {
    if (!_cts) return;
    // The source leaves the member before Cancel, so a Dispose reached again from the
    // cancellation, or later from the destructor, finds null and returns.
    auto cts = std::move(_cts);
    cts->Cancel();
    cts->Dispose();
}

engine::Task<> MinerController::WorkLoop(engine::CancellationToken token) {
    // Keeps the miner alive across the awaits, even after MinersService has dropped its own
    // pointer.
    auto self = shared_from_this();
    try {
        co_await engine::Delay(kStartDelay, token);
        while (!token.IsCancellationRequested()) {
            co_await GoToGiverAndMine(token);
            co_await GoToStorageAndUnload(token);
        }
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MinerController: the miner stops: ") + e.what());
    }
}

engine::Task<> MinerController::GoToGiverAndMine(engine::CancellationToken token) {
    while (!_resReceiver->IsFull() && !token.IsCancellationRequested()) {
        // The kind is chosen anew on each pass, so one bag can end up holding several kinds as the
        // storage's counts shift.
        const resources::ResId resId = _minersStorageService->MinResourceId();
        const givers::GiverId giverId = _giversGenerationService->GetGiverByResId(resId);
        const std::shared_ptr<givers::GiverController> giver =
            co_await _giversGenerationService->GiverAsync(giverId, token);
        // Without a giver the miner goes to the storage with whatever it carries, and WorkLoop
        // then brings it back to try again.
        if (!giver) break;
        co_await _workerView->GoToPoint(giver->Position(), token);
        if (IsGone(*giver)) continue;
        co_await _workerView->RotateToPoint(giver->Position(), kTurnToGiverDuration, token);
        if (IsGone(*giver)) continue;
        co_await MineFromGiver(giver, token);
    }
    // Gives up the turn even when the bag was full from the start and the loop above awaited
    // nothing.
    co_await engine::Yield(token);
}

// One strike at most per call; the caller's loop then checks the bag and chooses a giver again.
engine::Task<> MinerController::MineFromGiver(const std::shared_ptr<givers::GiverController>& giver,
                                              engine::CancellationToken token) {
    // Squared lengths are compared to save a square root: a reach of 1.5 gives 2.25, so a giver 2
    // away (4) is out of range and the caller starts over.
    const float reach = AttackDistance * AttackDistance;
    if (engine::Vector3::SqrDistance(giver->View().Position(), _workerView->Position()) > reach) co_return;
    _workerView->OnHit(giver->View());
    // The cooldown follows only a strike for which TakeDamage returned false; on true the miner
    // goes straight on to its next choice.
    if (!giver->TakeDamage(_damage, *_bag, _workerView)) co_await engine::Delay(AttackCoolDown, token);
}

engine::Task<> MinerController::GoToStorageAndUnload(engine::CancellationToken token) {
    co_await _workerView->GoToPoint(_minersStorageService->View().ServerPoint(), token);
    co_await UnloadToStorage(token);
    co_await engine::Yield(token);
}

engine::Task<> MinerController::UnloadToStorage(engine::CancellationToken token) {
    // Only a full bag waits. A partly filled one that fits nowhere passes through the loop below
    // unloaded, and the miner goes back to mining.
    if (!IsCanUnloadToStorage() && _resReceiver->IsFull()) co_await WaitUntilStorageFreeSpace(token);
    co_await _workerView->RotateToPoint(_minersStorageService->View().Position(), kTurnToStorageDuration, token);
    for (resources::ResId id : _resReceiver->GetIds()) {
        const int free = _minersStorageService->CountFree(id);
        if (free <= 0) continue;
        // The free room caps what leaves the bag: with 3 free, at most 3 are asked for and the
        // rest stays for a later visit.
        const int amount = _resReceiver->Get(id, free);
        // The flight asks for this position while it runs; the weak pointer keeps the callback
        // from owning the miner.
        auto from = [self = weak_from_this()] {
            const auto miner = self.lock();
            return miner ? miner->BagPosition() : engine::Vector3::Zero();
        };
        co_await _minersStorageService->AddIn(id, amount, from);
    }
    co_await engine::Yield(token);
}

engine::Task<> MinerController::WaitUntilStorageFreeSpace(engine::CancellationToken token) {
    while (true) {
        // Room is tested before the mood changes, so a miner that can unload at once never looks
        // sad. Cancelling the delay leaves the sad mood set; MinerView clears it when it is next
        // enabled.
        if (IsCanUnloadToStorage()) {
            _workerView->SetSad(false);
            co_return;
        }
        _workerView->SetSad(true);
        co_await engine::Delay(kFreeSpaceCheckInterval, token);
    }
}

// Room is counted per kind, so one kind must be both in the bag and below its cap: a bag of
// wood-like kind A finds no use in free room for kind B.
bool MinerController::IsCanUnloadToStorage() const {
    for (resources::ResId id : _resReceiver->GetIds())
        if (_resReceiver->Count(id) > 0 && _minersStorageService->CountFree(id) > 0) return true;
    return false;
}

// Falls back to the worker's own position when the bag view or its transform is absent.
engine::Vector3 MinerController::BagPosition() const {
    views::player::IBagView* bagView = _workerView->BagView();
    const engine::Transform* at = bagView != nullptr ? bagView->Transform() : nullptr;
    return at != nullptr ? at->position() : _workerView->Position();
}

}  // namespace zorez::production
