#pragma once
// The player's stop zone over a place's zone circle, as the place controllers
// use it: EventPlayerStopped when the joystick is released inside the circle,
// EventMove when it is pressed. Zones are made by the island's StopZoneFactory
// over a zone circle's view.
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace zorez::views::player {
class StopZoneView;
}

namespace zorez::places {

class IStopZone {
public:
    virtual ~IStopZone() = default;
    virtual engine::Event<>& EventPlayerStopped() = 0;
    virtual engine::Event<>& EventMove() = 0;
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
    virtual void Dispose() = 0;
};

// A zone over the circle, listening at once when asked.
using StopZoneFactory =
    std::function<std::unique_ptr<IStopZone>(views::player::StopZoneView* stopZoneView, bool isAddListeners)>;

}  // namespace zorez::places
