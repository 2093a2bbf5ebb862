#pragma once
// Animation clips call OnEnded and OnEvent, which run the wired actions.
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zorez::tools {

class AnimationEvents : public engine::ComponentOf<AnimationEvents>, public engine::AnimationEventReceiver {
public:
    engine::Event<> EventAnimationEnded;
    engine::Event<> EventCallBack;

    void OnEnded();
    void OnEvent();
    bool OnAnimationEvent(std::string_view function, std::optional<int> argument) override;
};

}  // namespace zorez::tools
