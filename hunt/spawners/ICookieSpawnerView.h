#pragma once
// The cookie spawner in the scene: its landing area, the throw and the refill timer.
#include <chrono>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/units/IGetRange.h"

namespace zorez::spawners {

class ICookieSpawnerView : public virtual interfaces::IGetRange {
public:
    // Throws a cookie; gives the point where it lands.
    virtual engine::Task<engine::Vector3> PlaySpawnAnimation(engine::CancellationToken token) = 0;
    virtual void UpdateTimer(std::chrono::seconds left) = 0;
    virtual void SetTimerActive(bool active) = 0;
    virtual void Initialize() = 0;
};

}  // namespace zorez::spawners
