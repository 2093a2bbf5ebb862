#pragma once
// A place that acts on arrival: from Activate on it tests at once and then
// every update interval of game time whether the player is within range of
// its centre (asked afresh each time), and raises EventPlayerEnter and
// EventPlayerExit once per change.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/async/Delegates.h"
#include "hunt/player/PlayerMoveController.h"

namespace zorez::player {

class PlayerTrigger : public std::enable_shared_from_this<PlayerTrigger> {
public:
    engine::Event<> EventPlayerEnter;
    engine::Event<> EventPlayerExit;

    // The poll does not run yet.
    static std::shared_ptr<PlayerTrigger> Create(std::shared_ptr<PlayerMoveController> moveController,
                                                 tools::Delegates::GetVector getPosition, float range,
                                                 float updateRate);
    PlayerTrigger(const PlayerTrigger&) = delete;
    PlayerTrigger& operator=(const PlayerTrigger&) = delete;

    // Starts the poll; a second call, or one after Dispose, does nothing.
    void Activate();
    bool IsInRange() const { return _isInRange; }
    void Dispose();

private:
    PlayerTrigger(std::shared_ptr<PlayerMoveController> moveController, tools::Delegates::GetVector getPosition,
                  float range, float updateRate);
    engine::Task<> Poll(engine::CancellationToken token);

    std::shared_ptr<PlayerMoveController> _moveController;
    tools::Delegates::GetVector _getPosition;
    float _sqrRange;
    float _updateRate;
    bool _isActive = false;
    bool _isInRange = false;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace zorez::player
