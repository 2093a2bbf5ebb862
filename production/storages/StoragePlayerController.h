#pragma once
// The player's side of a storage: releasing the joystick in the shelf's stop
// zone unloads the shelf's resource from the bag, one item per 100 ms of game
// time; pressing the joystick ends it. Each stop restarts the loop.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/player/PlayerStopZone.h"
#include "production/storages/IStorageView.h"
#include "production/storages/StorageClientsController.h"

namespace zorez::production {

class StoragePlayerController : public std::enable_shared_from_this<StoragePlayerController> {
public:
    static constexpr float kItemInterval = 0.1f;

    // The bag outlives the controller.
    static std::shared_ptr<StoragePlayerController> Create(IStorageView& view,
                                                           std::shared_ptr<StorageClientsController> controller,
                                                           std::shared_ptr<player::PlayerMoveController> playerController,
                                                           player::BagSizeController& playerBag);
    StoragePlayerController(const StoragePlayerController&) = delete;
    StoragePlayerController& operator=(const StoragePlayerController&) = delete;

    void Dispose();

private:
    StoragePlayerController(std::shared_ptr<StorageClientsController> controller,
                            player::BagSizeController& playerBag);

    void OnPlayerStopped();
    void OnPlayerMove();
    void CancelAdding();
    engine::Task<> AddToStorage(engine::CancellationToken token);

    std::shared_ptr<StorageClientsController> _storageClientsController;
    player::BagSizeController* _playerBag;
    std::shared_ptr<player::PlayerStopZone> _stopZone;
    std::unique_ptr<engine::CancellationTokenSource> _addingTokenSource;
    engine::ListenerId _stoppedListener = 0;
    engine::ListenerId _moveListener = 0;
};

}  // namespace zorez::production
