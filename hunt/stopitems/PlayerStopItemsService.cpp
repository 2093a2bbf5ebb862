/*
 * Makes one controller per item id on its first showing and keeps it, so a later call for that id
 * shows the same controller with its event subscribers. Dispose empties this cache but leaves the
 * views in place.
 */
#include "hunt/stopitems/PlayerStopItemsService.h"

#include "engine/core/Log.h"
#include "hunt/stopitems/WeaponItemController.h"

namespace zorez::player_stop_items {

PlayerStopItemsService::PlayerStopItemsService(std::shared_ptr<player::PlayerMoveController> playerController,
                                               Views stopItemViews)
    : _playerController(std::move(playerController)), _stopItemViews(std::move(stopItemViews)) {
    // Covers items that never get a controller, whose constructor would otherwise hide them.
    for (const auto& entry : _stopItemViews) entry.second->SetActive(false);
}

std::shared_ptr<BaseStopItemController> PlayerStopItemsService::ShowWeaponItem(StopItemId stopItemId) {
    if (auto* existing = _stopItemControllers.Find(stopItemId)) {
        (*existing)->ShowZone();
        return *existing;
    }
    auto* view = _stopItemViews.Find(stopItemId);
    if (view == nullptr) {
        engine::Log::Error("Stop item view with id " + ToString(stopItemId) + " not found!");
        return nullptr;
    }
    auto controller = std::make_shared<WeaponItemController>(_playerController, *view);
    controller->ShowZone();
    _stopItemControllers.Add(stopItemId, controller);
    return controller;
}

void PlayerStopItemsService::Dispose() {
    // Callers may still hold these shared controllers, so dropping the map entries alone might not
    // stop them.
    for (const auto& entry : _stopItemControllers) entry.second->Dispose();
    _stopItemControllers.Clear();
}

}  // namespace zorez::player_stop_items
