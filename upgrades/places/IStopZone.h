#pragma once
// The player's stop zone over a place's zone circle, as the place controllers
// use it: EventPlayerStopped when the joystick is released inside the circle,
// EventMove when it is pressed. Zones are made by the island's StopZoneFactory
// over the scene object of the zone circle.
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace zorez::places {

class IStopZone {
public:
    virtual ~IStopZone() = default;
    virtual engine::Event<>& EventPlayerStopped() = 0;
    virtual engine::Event<>& EventMove() = 0;
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
    // Shows or hides the zone circle.
    virtual void SetViewActive(bool isActive) = 0;
    virtual void Dispose() = 0;
};

// A zone over the zone circle's object, listening at once when asked.
using StopZoneFactory = std::function<std::unique_ptr<IStopZone>(engine::GameObject* stopZoneView, bool isAddListeners)>;

}  // namespace zorez::places
