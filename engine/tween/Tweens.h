#pragma once
// Making and controlling tweens on the current engine's tween manager.
//
// Every maker gives a handle with fluent options; the tween starts running
// at once. Tweens use Ease::OutQuad unless given an ease (a sequence uses
// Linear, punches and shakes too), and run in scaled game time unless
// SetUpdate(true) makes them unscaled.
//
// A tween of a transform is targeted at that transform (KillTarget of the
// transform or of its object reaches it), linked to its object and guarded by
// the transform: once either is destroyed it dies quietly, and it never writes
// to a freed transform. It keeps running while its object is inactive. A
// getter/setter tween reaches whatever its callbacks reach: link it
// (SetLink) to the object they touch.
//
//   Tweens::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.3f).SetLink(gameObject());
//   Tweens::Sequence().Append(Tweens::Scale(t, 1.2f, 0.1f)).Append(Tweens::Scale(t, 1.f, 0.1f));
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/SlabAllocator.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;
class Transform;

enum class RotateMode {
    // The shorter way to the end rotation.
    Shortest,
    // Through the Euler angles, so (0, 720, 0) turns twice around Y.
    Beyond360,
};

class Tweens {
public:
    Tweens() = delete;

    // A value through a getter and a setter; the end value's type (float,
    // int or Vector3) picks the tween.
    template <class T>
        requires(std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector3>)
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Start(MakeShared<ValueTween<T>>(FunctionAccess<T>{std::move(getter), std::move(setter)}, end, duration));
    }

    // Positions.
    static TweenHandle Move(Transform* transform, Vector3 end, float duration);
    static TweenHandle LocalMove(Transform* transform, Vector3 end, float duration);
    static TweenHandle MoveX(Transform* transform, float end, float duration);
    static TweenHandle MoveY(Transform* transform, float end, float duration);
    static TweenHandle MoveZ(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveZ(Transform* transform, float end, float duration);
    // Straight to the end point while jumping `jumps` times, `power` high.
    static TweenHandle Jump(Transform* transform, Vector3 end, float power, int jumps, float duration);
    static TweenHandle LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration);

    // Local scale.
    static TweenHandle Scale(Transform* transform, Vector3 end, float duration);
    static TweenHandle Scale(Transform* transform, float end, float duration);
    static TweenHandle ScaleX(Transform* transform, float end, float duration);
    static TweenHandle ScaleY(Transform* transform, float end, float duration);
    static TweenHandle ScaleZ(Transform* transform, float end, float duration);
    // Swings the scale by `punch` and back, ending on the scale it had.
    static TweenHandle PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.f);
    // Shakes the scale within `strength` per axis, ending on the scale it had.
    static TweenHandle ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10);
    static TweenHandle ShakeScale(Transform* transform, float duration, float strength = 1.f, int vibrato = 10);

    // Rotations to Euler angles in degrees (world or local).
    static TweenHandle Rotate(Transform* transform, Vector3 euler, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(Transform* transform, Vector3 euler, float duration,
                                   RotateMode mode = RotateMode::Shortest);
    // Adds the Euler angles to the local rotation over the duration (360 on Y: one full turn).
    static TweenHandle RotateBy(Transform* transform, Vector3 euler, float duration);
    // Turns to face a world point (yawOnly: only around the vertical axis).
    static TweenHandle LookAt(Transform* transform, Vector3 worldPoint, float duration, bool yawOnly = false);
    // Turns around the vertical axis to a world yaw angle, the shorter way.
    static TweenHandle RotateYaw(Transform* transform, float yaw, float duration);

    // An empty sequence to build on.
    static SequenceHandle Sequence();

    // Control of the running tweens (top-level ones; see TweenManager).
    static int Kill(const TweenId& id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int Complete(const TweenId& id);
    static int CompleteTarget(const Object* target);
    static void KillAll(bool complete = false);
    static bool IsTweening(const TweenId& id);
    static bool IsTweeningTarget(const Object* target);

    // Runs a tween made by hand.
    static TweenHandle Start(const std::shared_ptr<Tween>& tween);
};

}  // namespace engine
