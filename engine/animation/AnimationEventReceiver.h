#pragma once
// A component that takes animation events: the animator calls every enabled
// receiver on its object with the event's function name and its int argument
// (none for an event without one); a receiver returns whether it knows the
// function.
#include <optional>
#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(std::string_view function, std::optional<int> argument) = 0;
};

}  // namespace engine
