#pragma once
// The chainsaw pick-up: done as soon as the player stops in it.
#include "hunt/stopitems/BaseStopItemController.h"

namespace zorez::player_stop_items {

class WeaponItemController final : public BaseStopItemController {
public:
    WeaponItemController(std::shared_ptr<player::PlayerMoveController> playerController,
                         std::shared_ptr<IPlayerStopItem> stopItemView)
        : BaseStopItemController(std::move(playerController), std::move(stopItemView)) {}

protected:
    engine::Task<bool> OnPlayerStoppedLogic(engine::CancellationToken) override { co_return true; }
};

}  // namespace zorez::player_stop_items
