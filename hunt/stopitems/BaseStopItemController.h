#pragma once
// A one-off zone: hidden until shown; when the player stops inside it the
// item's logic runs, and once that says the item is done the zone stops
// listening, the item hides and EventHideZone is raised.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "hunt/player/PlayerStopZone.h"
#include "hunt/stopitems/IPlayerStopItem.h"

namespace zorez::player_stop_items {

class BaseStopItemController : public std::enable_shared_from_this<BaseStopItemController> {
public:
    engine::Event<> EventHideZone;

    virtual ~BaseStopItemController() { Dispose(); }
    BaseStopItemController(const BaseStopItemController&) = delete;
    BaseStopItemController& operator=(const BaseStopItemController&) = delete;

    // Shows the item and makes its zone listen.
    void ShowZone();
    // Makes the zone listen or not; the item stays as shown or hidden.
    void SetActive(bool isActive);
    IPlayerStopItem& StopItemView() const { return *_stopItemView; }
    void Dispose();

protected:
    // Builds the zone over the item's circle, not listening yet, and hides the item.
    BaseStopItemController(std::shared_ptr<player::PlayerMoveController> playerController,
                           std::shared_ptr<IPlayerStopItem> stopItemView);

    virtual void OnPlayerMovedLogic() {}
    // True when the item is done.
    virtual engine::Task<bool> OnPlayerStoppedLogic(engine::CancellationToken token) = 0;

private:
    void OnPlayerStopped();
    void OnPlayerMoved() { OnPlayerMovedLogic(); }
    engine::Task<> Complete(engine::CancellationToken token);

    std::shared_ptr<IPlayerStopItem> _stopItemView;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    std::shared_ptr<player::PlayerStopZone> _stopZone;
};

}  // namespace zorez::player_stop_items
