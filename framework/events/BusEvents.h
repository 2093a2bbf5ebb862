#pragma once
// The events carried by the bus: popup requests.
#include <functional>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/events/GameEvent.h"

namespace zorez::events {

// A hint button pressed (IsShow true) or released (IsShow false).
class EventShowHint : public GameEvent {
public:
    bool IsShow = false;
    std::string Text;
    float Duration = 0.f;
    engine::Vector3 Position;
};

// Asks the popups manager to point its tutorial popup at a UI element.
class EventShowTutorial : public GameEvent {
public:
    engine::Ref<engine::Transform> Target;
    std::function<void()> OnClose;
};

class EventStartControl : public GameEvent {};

}  // namespace zorez::events
