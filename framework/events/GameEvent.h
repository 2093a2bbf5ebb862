#pragma once

namespace zorez::events {

// The base of every event carried by the bus.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

}  // namespace zorez::events
