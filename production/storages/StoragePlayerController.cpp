/*
 * Unloads the player's bag onto a shelf while the player stands in its stop zone. The zone's stop
 * event starts the AddToStorage loop with a fresh token, and its move event cancels that token.
 * The loop takes items out of the bag one by one and passes each to the clients controller, which
 * counts it on landing.
 */
#include "production/storages/StoragePlayerController.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/Ref.h"

namespace zorez::production {

std::shared_ptr<StoragePlayerController> StoragePlayerController::Create(
    IStorageView& view, std::shared_ptr<StorageClientsController> controller,
    std::shared_ptr<player::PlayerMoveController> playerController, player::BagSizeController& playerBag) {
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<StoragePlayerController> created(new StoragePlayerController(std::move(controller), playerBag));
    created->_stopZone =
        player::PlayerStopZone::Create(std::move(playerController), engine::SharedFrom(view.StopZoneView()), true);
    // The listeners sit on a zone that this object owns, so a shared pointer in them would form a
    // cycle and keep both alive. The weak pointer needs the finished shared one, hence the wiring
    // here and not in the constructor.
    std::weak_ptr<StoragePlayerController> weak = created;
    created->_stoppedListener = created->_stopZone->EventPlayerStopped.Add([weak] {
        if (auto self = weak.lock()) self->OnPlayerStopped();
    });
    created->_moveListener = created->_stopZone->EventMove.Add([weak] {
        if (auto self = weak.lock()) self->OnPlayerMove();
    });
    return created;
}

StoragePlayerController::StoragePlayerController(std::shared_ptr<StorageClientsController> controller,
                                                 player::BagSizeController& playerBag)
    : _storageClientsController(std::move(controller)), _playerBag(&playerBag) {}

void StoragePlayerController::OnPlayerStopped() {
    // Ends the previous loop first, so two stops in a row don't unload at double speed.
    CancelAdding();
    _addingTokenSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(AddToStorage(_addingTokenSource->Token()));
}

void StoragePlayerController::OnPlayerMove() { CancelAdding(); }

void StoragePlayerController::CancelAdding() {
    if (!_addingTokenSource) return;
    _addingTokenSource->Cancel();
    _addingTokenSource->Dispose();
    _addingTokenSource.reset();
}

engine::Task<> StoragePlayerController::AddToStorage(engine::CancellationToken token) {
    auto self = shared_from_this();
    const resources::ResId id = _storageClientsController->ResId();
    resources::ResReceiver& bag = _playerBag->PlayerBag();
    const engine::Ref<engine::Transform> bagTransform(_playerBag->Transform());
    // Asked for during the flight, perhaps after the bag's object is gone, so it goes through a
    // Ref and falls back to the origin.
    auto bagPosition = [bagTransform] {
        const engine::Transform* transform = bagTransform.get();
        return transform ? transform->position() : engine::Vector3::Zero();
    };
    // The item leaves the bag before its flight starts, and no flight starts unless exactly one
    // was taken. Three items leave at about 0, 0.1 and 0.2 seconds; the next check finds none and
    // ends the loop.
    while (!token.IsCancellationRequested() && bag.IsHave(id, 1) && bag.Get(id, 1) == 1) {
        _storageClientsController->AddOne(bagPosition);
        co_await engine::Delay(kItemInterval, token);
    }
}

void StoragePlayerController::Dispose() {
    if (_stopZone) {
        _stopZone->EventPlayerStopped.Remove(_stoppedListener);
        _stopZone->EventMove.Remove(_moveListener);
        _stopZone->Dispose();
    }
    // Stops further items from leaving the bag; those in the air carry no token and are still
    // counted.
    CancelAdding();
}

}  // namespace zorez::production
