/*
 * Registers the animation helpers by name in two places: the components with the component
 * registry, and the animator state behaviour with Animator. Call it before loading data that names
 * these types.
 */
#include "framework/animation/AnimationHelperComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/animation/ChangeRandom.h"
#include "framework/animation/ClampRotation.h"
#include "framework/animation/DeathAnimation.h"
#include "framework/animation/MotionTrailGenerator.h"
#include "framework/animation/MoveAnimator.h"
#include "framework/animation/RandomRotation.h"
#include "framework/animation/ResetChildStates.h"
#include "framework/animation/StepEventChecker.h"
#include "framework/animation/UISpriteAnimation.h"

namespace zorez {

void RegisterAnimationHelperComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<animation::MoveAnimator>("MoveAnimator");
    ComponentRegistry::Register<animation::StepEventChecker>("StepEventChecker");
    ComponentRegistry::Register<animation::DeathAnimation>("DeathAnimation");
    ComponentRegistry::Register<animation::ClampRotation>("ClampRotation");
    ComponentRegistry::Register<animation::RandomRotation>("RandomRotation");
    ComponentRegistry::Register<animation::ResetChildStates>("ResetChildStates");
    ComponentRegistry::Register<animation::MotionTrailGenerator>("MotionTrailGenerator");
    ComponentRegistry::Register<animation::UISpriteAnimation>("UISpriteAnimation");
    // ChangeRandom sits on an animator state rather than on an object, so it does not belong in
    // the component registry. A new helper goes to one or the other according to its base class.
    engine::Animator::RegisterBehaviour<animation::ChangeRandom>("ChangeRandom");
}

}  // namespace zorez
