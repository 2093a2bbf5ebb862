#pragma once
// On an animator state: leaving the state sets the float "Random" to a new
// random value in [0, 1], so the next idle variant differs.
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace zorez::animation {

class ChangeRandom : public engine::StateMachineBehaviourOf<ChangeRandom> {
public:
    void OnStateExit(engine::Animator& animator, const std::string& state) override;
};

}  // namespace zorez::animation
