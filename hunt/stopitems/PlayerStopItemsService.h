#pragma once
// The island's one-off zones by id; their controllers are made when first shown.
#include <memory>

#include "engine/core/OrderedMap.h"
#include "hunt/stopitems/BaseStopItemController.h"
#include "hunt/stopitems/StopItemId.h"
#include "hunt/views/player/PlayerStopItemView.h"

namespace zorez::player_stop_items {

class PlayerStopItemsService {
public:
    using Views = engine::OrderedMap<StopItemId, std::shared_ptr<views::player::PlayerStopItemView>>;

    // Hides every item.
    PlayerStopItemsService(std::shared_ptr<player::PlayerMoveController> playerController, Views stopItemViews);
    ~PlayerStopItemsService() { Dispose(); }
    PlayerStopItemsService(const PlayerStopItemsService&) = delete;
    PlayerStopItemsService& operator=(const PlayerStopItemsService&) = delete;

    // The item's controller, shown; none (with an error logged) when the island has no view for the id.
    std::shared_ptr<BaseStopItemController> ShowWeaponItem(StopItemId stopItemId);
    void Dispose();

private:
    std::shared_ptr<player::PlayerMoveController> _playerController;
    Views _stopItemViews;
    engine::OrderedMap<StopItemId, std::shared_ptr<BaseStopItemController>> _stopItemControllers;
};

}  // namespace zorez::player_stop_items
