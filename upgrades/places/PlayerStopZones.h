#pragma once
// The island's stop zones: each a PlayerStopZone of the player's movement over
// the circle it is made for.
#include <memory>

#include "hunt/player/PlayerMoveController.h"
#include "upgrades/places/IStopZone.h"

namespace zorez::places {

class PlayerStopZones {
public:
    PlayerStopZones() = delete;

    static StopZoneFactory Of(std::shared_ptr<player::PlayerMoveController> moveController);
};

}  // namespace zorez::places
