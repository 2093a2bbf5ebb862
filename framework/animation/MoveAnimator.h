#pragma once
// Feeds the animation controller from the unit's movement every fixed step:
// "InputMagnitude", "InputHorizontal" and "InputVertical", damped.
//
// Authored fields: "animator", "transform" (object paths; its own when not set),
// "runAnimationConst".
#include "engine/animation/Animator.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::animation {

class MoveAnimator : public engine::ComponentOf<MoveAnimator> {
public:
    static constexpr float kDampTime = 0.2f;
    // Radians per second.
    static constexpr float RotationSpeed = 5.f;
    // The step length the velocity estimate assumes, whatever the real one.
    static constexpr float kAssumedStep = 0.017f;

    void AnimateThePlayer();
    // Turns toward the horizontal direction of a point, at most RotationSpeed per second.
    void RotateToPosition(engine::Vector3 position);
    void SetRunAnimationConst(float value) { _runAnimationConst = value; }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void FixedUpdate() override { AnimateThePlayer(); }

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _transform;
    float _runAnimationConst = 0.4f;
    engine::Vector3 _prevPosition;
};

}  // namespace zorez::animation
