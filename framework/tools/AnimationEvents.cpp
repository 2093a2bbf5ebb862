/*
 * Maps the function name in an animation event to one of two events and reports whether the name
 * was known. The integer argument is ignored.
 */
#include "framework/tools/AnimationEvents.h"

namespace zorez::tools {

void AnimationEvents::OnEnded() {
    if (EventAnimationEnded.HasListeners())
        EventAnimationEnded.Invoke();
}

void AnimationEvents::OnEvent() {
    if (EventCallBack.HasListeners())
        EventCallBack.Invoke();
}

bool AnimationEvents::OnAnimationEvent(std::string_view function, std::optional<int>) {
    if (function == "OnEnded") {
        OnEnded();
        return true;
    }
    if (function == "OnEvent") {
        OnEvent();
        return true;
    }
    return false;
}

}  // namespace zorez::tools
