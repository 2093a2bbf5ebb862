#pragma once
// What the autosave hears from the island's places: a place unlocked or bought.
#include "core/saves/PlaceId.h"
#include "engine/core/Event.h"

namespace zorez::analytics {

class ILockedPlacesEvents {
public:
    virtual ~ILockedPlacesEvents() = default;
    virtual engine::Event<places::PlaceId>& EventUnlocked() = 0;
    virtual engine::Event<places::PlaceId>& EventBought() = 0;
};

}  // namespace zorez::analytics
