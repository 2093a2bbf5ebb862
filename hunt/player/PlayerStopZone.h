#pragma once
// The rule through which a place acts: releasing the joystick inside the
// zone's circle raises EventPlayerStopped, pressing it anywhere raises
// EventMove. While the joystick is held the zone polls every 0.1 s of game
// time to show on its circle whether the player is inside (3D distance, the
// boundary inside).
#include <memory>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/views/player/StopZoneView.h"

namespace zorez::player {

class PlayerStopZone : public std::enable_shared_from_this<PlayerStopZone> {
public:
    static constexpr float kUpdateTime = 0.1f;

    engine::Event<> EventPlayerStopped;
    engine::Event<> EventMove;

    // Takes the centre and the radius from the view now, listens when asked,
    // and shows the player's current state on the view.
    static std::shared_ptr<PlayerStopZone> Create(std::shared_ptr<PlayerMoveController> moveController,
                                                  std::shared_ptr<views::player::StopZoneView> stopZoneView,
                                                  bool isAddListeners);
    ~PlayerStopZone() { Dispose(); }
    PlayerStopZone(const PlayerStopZone&) = delete;
    PlayerStopZone& operator=(const PlayerStopZone&) = delete;

    // Never doubles the handlers.
    void AddListeners();
    void RemoveListeners();
    void SetPosition(engine::Vector3 position) { _position = position; }
    // Stops listening and polling and drops every listener of both events.
    void Dispose();

private:
    PlayerStopZone(std::shared_ptr<PlayerMoveController> moveController,
                   std::shared_ptr<views::player::StopZoneView> stopZoneView);

    void OnPointerDown();
    void OnPointerUp();
    bool IsInside() const;
    void Show(bool isInside);
    void CancelPoll();
    engine::Task<> Poll(engine::CancellationToken token);

    std::shared_ptr<PlayerMoveController> _moveController;
    std::shared_ptr<views::player::StopZoneView> _stopZoneView;
    float _range;
    engine::Vector3 _position;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    std::optional<bool> _isPlayerInside;
};

}  // namespace zorez::player
