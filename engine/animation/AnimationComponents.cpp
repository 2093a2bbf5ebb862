/*
 * Makes the animation components creatable from scene data; each string is the key scenes use, so
 * it must stay stable.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/HeadLook.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<HeadLook>("HeadLook");
    ComponentRegistry::Register<FeedbackPlayer>("FeedbackPlayer");
}

}  // namespace engine
