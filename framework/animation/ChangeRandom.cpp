/*
 * Draws the number on exit, whichever state is left; the state name is ignored.
 */
#include "framework/animation/ChangeRandom.h"

#include "engine/core/Random.h"

namespace zorez::animation {

void ChangeRandom::OnStateExit(engine::Animator& animator, const std::string&) {
    animator.SetFloat("Random", engine::Random::Value());
}

}  // namespace zorez::animation
