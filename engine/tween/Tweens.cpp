/*
 * Builds ready-made tweens for a transform's position, scale and rotation and hands them to the
 * current engine's manager. A maker checks the transform, wraps reading and writing of one value
 * in a getter and setter that tolerate its destruction, and passes the tween to StartOnTransform.
 * That sets target, link and guard before Tweens::Start adds the tween to the manager and returns
 * a handle. Sequences are added the same way but start out empty. The kill, complete and query
 * calls at the end go straight to the manager.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
namespace {

// Makers call this before they touch the transform. On false they return an empty handle, so a bad
// call costs a logged error naming the maker and no tween is made.
bool CheckTransform(const Transform* transform, const char* maker) {
    if (IsAlive(transform)) return true;
    Log::Error(std::string("[Tween] ") + maker + " was given no transform; no tween runs");
    return false;
}

// Targets, links and guards a tween of a transform, then runs it.
TweenHandle StartOnTransform(Transform* transform, const std::shared_ptr<Tween>& tween) {
    // All three are set before Start, because adding the tween to the manager indexes it by its
    // target. The transform is dereferenced here, so callers must have passed CheckTransform
    // first.
    tween->SetTarget(transform);
    tween->SetLink(transform->gameObject());
    tween->SetGuard(transform);
    return Tweens::Start(tween);
}

// Reads and writes one value of a transform through a reference that reads
// as missing once it is destroyed.
template <class T, class Read, class Write>
struct TransformAccess {
    Ref<Transform> transform;
    // The accessors given here are lambdas without captures, which are empty types, so these two
    // members need not take any room in the tween.
    [[no_unique_address]] Read read;
    [[no_unique_address]] Write write;
    T Get() const {
        Transform* t = transform.get();
        // A destroyed transform reads as a value-initialized T instead of being dereferenced.
        return t ? read(*t) : T{};
    }
    void Set(T v) const {
        if (Transform* t = transform.get()) write(*t, v);
    }
};

// Get and Set keep their own lambda types instead of becoming std::function, so each pair of
// accessors gives a ValueTween type of its own and calls them directly. T is named by the callers,
// as it also decides which kind of value is blended.
template <class T, class Get, class Set>
auto MakeValue(Transform* transform, T end, float duration, Get get, Set set) {
    using Access = TransformAccess<T, Get, Set>;
    return MakeShared<ValueTween<T, Access>>(Access{Ref<Transform>(transform), get, set}, end, duration);
}

// The common path of the makers that need no extra setup: check, build, start. Makers that must
// still adjust the tween, such as RotateBy or LookAt, call MakeValue themselves and start it
// afterwards.
template <class T, class Get, class Set>
TweenHandle TransformValue(const char* maker, Transform* transform, T end, float duration, Get get, Set set) {
    if (!CheckTransform(transform, maker)) return {};
    return StartOnTransform(transform, MakeValue<T>(transform, end, duration, get, set));
}

// Brings an angle into the range above -180 up to and including 180. fmod keeps the sign of its
// input, so both sides need a correction: 350 becomes -10, -270 becomes 90, and -180 becomes 180.
float WrapAngle(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r > 180.f) r -= 360.f;
    if (r <= -180.f) r += 360.f;
    return r;
}

TweenHandle RotateTo(const char* maker, Transform* transform, Vector3 euler, float duration, RotateMode mode,
                     bool local) {
    if (!CheckTransform(transform, maker)) return {};
    // Animates the three angles as plain numbers, so whole turns count: from 0 to 720 the
    // transform spins twice. The quaternion path below cannot do this.
    if (mode == RotateMode::Beyond360) {
        if (local)
            return StartOnTransform(transform, MakeValue<Vector3>(transform, euler, duration,
                                                                  [](Transform& t) { return t.localEulerAngles(); },
                                                                  [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }));
        return StartOnTransform(transform, MakeValue<Vector3>(transform, euler, duration,
                                                              [](Transform& t) { return t.eulerAngles(); },
                                                              [](Transform& t, Vector3 v) { t.SetEulerAngles(v); }));
    }
    // A quaternion holds an orientation and no count of turns, so a goal of 370 degrees about one
    // axis ends at the same orientation as 10.
    Quaternion end = Quaternion::Euler(euler);
    if (local)
        return StartOnTransform(transform, MakeValue<Quaternion>(transform, end, duration,
                                                                 [](Transform& t) { return t.localRotation(); },
                                                                 [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }));
    return StartOnTransform(transform, MakeValue<Quaternion>(transform, end, duration,
                                                             [](Transform& t) { return t.rotation(); },
                                                             [](Transform& t, Quaternion q) { t.SetRotation(q); }));
}

template <class Get, class Set>
TweenHandle JumpOn(const char* maker, Transform* transform, Vector3 end, float power, int jumps, float duration,
                   Get get, Set set) {
    if (!CheckTransform(transform, maker)) return {};
    // The two closures outlive this call, so they hold a Ref and look the transform up at each use
    // instead of keeping the raw pointer.
    Ref<Transform> ref(transform);
    auto tween = MakeShared<JumpTween>(
        [ref, get] {
            Transform* t = ref.get();
            return t ? get(*t) : Vector3{};
        },
        [ref, set](Vector3 v) {
            if (Transform* t = ref.get()) set(*t, v);
        },
        end, power, jumps, duration);
    return StartOnTransform(transform, tween);
}

// Falls back to a scale of one, not zero, when the transform is gone. The closure holds a Ref
// because it lives as long as the tween does.
std::function<Vector3()> ScaleGetter(Transform* transform) {
    Ref<Transform> ref(transform);
    return [ref] {
        Transform* t = ref.get();
        return t ? t->localScale() : Vector3::One();
    };
}

// Writes nothing once the transform is gone.
std::function<void(Vector3)> ScaleSetter(Transform* transform) {
    Ref<Transform> ref(transform);
    return [ref](Vector3 v) {
        if (Transform* t = ref.get()) t->SetLocalScale(v);
    };
}

// Looked up at each call and not cached, so the tween goes to whichever engine is current at that
// moment.
TweenManager& Manager() { return Engine::Current().Tweens(); }

}  // namespace

TweenHandle Tweens::Start(const std::shared_ptr<Tween>& tween) {
    // The manager's list takes shared ownership here. The handle returned below is only a weak
    // reference and would not keep the tween alive by itself.
    Manager().Add(tween);
    return TweenHandle(tween);
}

// ---- positions ----

TweenHandle Tweens::Move(Transform* transform, Vector3 end, float duration) {
    // The start position is not read here but when the tween starts, so a delayed move leaves from
    // wherever the transform is by then.
    return TransformValue<Vector3>("Move", transform, end, duration, [](Transform& t) { return t.position(); },
                                   [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

TweenHandle Tweens::LocalMove(Transform* transform, Vector3 end, float duration) {
    return TransformValue<Vector3>("LocalMove", transform, end, duration,
                                   [](Transform& t) { return t.localPosition(); },
                                   [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

namespace {
// One axis of the world or local position; the other two stay as they are at each step.
template <float Vector3::*Axis>
TweenHandle MoveAxis(const char* maker, Transform* transform, float end, float duration, bool local) {
    // Axis is a template argument, so the lambdas can use it without a capture and stay empty
    // types.
    if (local)
        return TransformValue<float>(maker, transform, end, duration,
                                     [](Transform& t) { return t.localPosition().*Axis; },
                                     [](Transform& t, float v) {
                                         // The whole position is read again at each step and just
                                         // one axis replaced. This lets LocalMoveX and LocalMoveY
                                         // run together on one transform: each writes back the
                                         // other's latest value and not an old copy.
                                         Vector3 p = t.localPosition();
                                         p.*Axis = v;
                                         t.SetLocalPosition(p);
                                     });
    return TransformValue<float>(maker, transform, end, duration, [](Transform& t) { return t.position().*Axis; },
                                 [](Transform& t, float v) {
                                     // Same read, replace and write as above, in world space.
                                     Vector3 p = t.position();
                                     p.*Axis = v;
                                     t.SetPosition(p);
                                 });
}

template <float Vector3::*Axis>
TweenHandle ScaleAxis(const char* maker, Transform* transform, float end, float duration) {
    return TransformValue<float>(maker, transform, end, duration, [](Transform& t) { return t.localScale().*Axis; },
                                 [](Transform& t, float v) {
                                     // Read again at each step for the same reason as in MoveAxis.
                                     // With a scale of (1, 2, 3), ScaleY towards 5 shows (1, 3.5,
                                     // 3) at half progress.
                                     Vector3 s = t.localScale();
                                     s.*Axis = v;
                                     t.SetLocalScale(s);
                                 });
}
}  // namespace

TweenHandle Tweens::MoveX(Transform* t, float end, float d) { return MoveAxis<&Vector3::x>("MoveX", t, end, d, false); }
TweenHandle Tweens::MoveY(Transform* t, float end, float d) { return MoveAxis<&Vector3::y>("MoveY", t, end, d, false); }
TweenHandle Tweens::MoveZ(Transform* t, float end, float d) { return MoveAxis<&Vector3::z>("MoveZ", t, end, d, false); }
TweenHandle Tweens::LocalMoveX(Transform* t, float end, float d) {
    return MoveAxis<&Vector3::x>("LocalMoveX", t, end, d, true);
}
TweenHandle Tweens::LocalMoveY(Transform* t, float end, float d) {
    return MoveAxis<&Vector3::y>("LocalMoveY", t, end, d, true);
}
TweenHandle Tweens::LocalMoveZ(Transform* t, float end, float d) {
    return MoveAxis<&Vector3::z>("LocalMoveZ", t, end, d, true);
}

TweenHandle Tweens::Jump(Transform* transform, Vector3 end, float power, int jumps, float duration) {
    return JumpOn("Jump", transform, end, power, jumps, duration, [](Transform& t) { return t.position(); },
                  [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

// The end point is in the parent's space, so the jump is carried along when the parent moves.
TweenHandle Tweens::LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration) {
    return JumpOn("LocalJump", transform, end, power, jumps, duration,
                  [](Transform& t) { return t.localPosition(); },
                  [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

// ---- scale ----

TweenHandle Tweens::Scale(Transform* transform, Vector3 end, float duration) {
    return TransformValue<Vector3>("Scale", transform, end, duration, [](Transform& t) { return t.localScale(); },
                                   [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

TweenHandle Tweens::Scale(Transform* transform, float end, float duration) {
    // The same end on all three axes: 2 gives (2, 2, 2). A transform that was not uniform still
    // starts from its own scale on each axis.
    return Scale(transform, Vector3{end, end, end}, duration);
}

TweenHandle Tweens::ScaleX(Transform* t, float end, float d) { return ScaleAxis<&Vector3::x>("ScaleX", t, end, d); }
TweenHandle Tweens::ScaleY(Transform* t, float end, float d) { return ScaleAxis<&Vector3::y>("ScaleY", t, end, d); }
TweenHandle Tweens::ScaleZ(Transform* t, float end, float d) { return ScaleAxis<&Vector3::z>("ScaleZ", t, end, d); }

TweenHandle Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!CheckTransform(transform, "PunchScale")) return {};
    auto tween = MakeShared<PunchTween>(ScaleGetter(transform), ScaleSetter(transform), punch, duration, vibrato,
                                              elasticity);
    // Replaces the OutQuad that a tween has by default. It is set before the tween is started, as
    // are the target and link.
    tween->SetEase(Ease::Linear);
    return StartOnTransform(transform, tween);
}

TweenHandle Tweens::ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato) {
    if (!CheckTransform(transform, "ShakeScale")) return {};
    auto tween = MakeShared<ShakeTween>(ScaleGetter(transform), ScaleSetter(transform), duration, strength, vibrato);
    tween->SetEase(Ease::Linear);
    return StartOnTransform(transform, tween);
}

TweenHandle Tweens::ShakeScale(Transform* transform, float duration, float strength, int vibrato) {
    // One strength for all axes: 0.3 becomes (0.3, 0.3, 0.3). The check of the transform is left
    // to the overload called here.
    return ShakeScale(transform, duration, Vector3{strength, strength, strength}, vibrato);
}

// ---- rotation ----

TweenHandle Tweens::Rotate(Transform* transform, Vector3 euler, float duration, RotateMode mode) {
    return RotateTo("Rotate", transform, euler, duration, mode, false);
}

TweenHandle Tweens::LocalRotate(Transform* transform, Vector3 euler, float duration, RotateMode mode) {
    return RotateTo("LocalRotate", transform, euler, duration, mode, true);
}

TweenHandle Tweens::RotateBy(Transform* transform, Vector3 euler, float duration) {
    if (!CheckTransform(transform, "RotateBy")) return {};
    // Uses angles and not a quaternion so that whole turns survive. Being relative, the end counts
    // from the start value: a local yaw of 90 turned by 720 runs to 810, two full turns.
    auto tween = MakeValue<Vector3>(transform, euler, duration, [](Transform& t) { return t.localEulerAngles(); },
                                    [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
    tween->MakeRelative(true);
    return StartOnTransform(transform, tween);
}

TweenHandle Tweens::LookAt(Transform* transform, Vector3 worldPoint, float duration, bool yawOnly) {
    if (!CheckTransform(transform, "LookAt")) return {};
    // Identity is a placeholder for the end, which the resolver below replaces. The real goal
    // depends on where the transform is when the resolver runs, not on where it is now.
    auto tween = MakeValue<Quaternion>(transform, Quaternion::Identity(), duration,
                                       [](Transform& t) { return t.rotation(); },
                                       [](Transform& t, Quaternion q) { t.SetRotation(q); });
    Ref<Transform> ref(transform);
    tween->SetEndResolver([ref, worldPoint, yawOnly](Quaternion start, Quaternion) {
        Transform* t = ref.get();
        // Returning the start rotation as the end means no turn at all.
        if (t == nullptr) return start;
        Vector3 direction = worldPoint - t->position();
        // Dropping the height difference keeps the look direction level.
        if (yawOnly) direction.y = 0.f;
        // A direction shorter than about 1e-5 gives nothing to look along. This also catches a
        // point straight above or below with yawOnly: from (0, 0, 0) to (0, 5, 0) the flattened
        // direction is zero, so the rotation stays.
        if (direction.SqrMagnitude() < 1e-10f) return start;
        return Quaternion::LookRotation(direction);
    });
    return StartOnTransform(transform, tween);
}

TweenHandle Tweens::RotateYaw(Transform* transform, float yaw, float duration) {
    if (!CheckTransform(transform, "RotateYaw")) return {};
    auto tween = MakeValue<float>(transform, yaw, duration, [](Transform& t) { return t.eulerAngles().y; },
                                  [](Transform& t, float v) {
                                      // The other two angles are read again at each step and
                                      // written back, so only the yaw is driven.
                                      Vector3 e = t.eulerAngles();
                                      e.y = v;
                                      t.SetEulerAngles(e);
                                  });
    // Moves the end to the equivalent angle nearest the start, so the turn takes the short way.
    // From 350 to 10 the difference of -340 wraps to 20 and the end becomes 370, instead of
    // turning back through 340 degrees. A difference of exactly half a turn goes in the positive
    // direction.
    tween->SetEndResolver([](float start, float end) { return start + WrapAngle(end - start); });
    return StartOnTransform(transform, tween);
}

// ---- sequences and control ----

SequenceHandle Tweens::Sequence() {
    auto sequence = MakeShared<TweenSequence>();
    // Added while still empty. A sequence without content has no duration and would complete in
    // its first update, so it has to be filled before the manager next steps it.
    Manager().Add(sequence);
    return SequenceHandle(sequence);
}

// The count covers the top-level tweens that matched, paused ones included; tweens inside a
// sequence are not seen. The empty id matches nothing and gives 0.
int Tweens::Kill(const TweenId& id, bool complete) { return Manager().Kill(id, complete); }
// The makers above target the transform, and a target also matches through the object that owns
// it, so passing either the transform or its game object reaches their tweens.
int Tweens::KillTarget(const Object* target, bool complete) { return Manager().KillTarget(target, complete); }
// A matching tween that loops without end is counted although it cannot complete.
int Tweens::Complete(const TweenId& id) { return Manager().Complete(id); }
int Tweens::CompleteTarget(const Object* target) { return Manager().CompleteTarget(target); }
// Reaches the tweens listed when the call begins; one started by a callback during the pass lives
// on.
void Tweens::KillAll(bool complete) { Manager().KillAll(complete); }
bool Tweens::IsTweening(const TweenId& id) { return Manager().IsTweening(id); }
// A null target gives false.
bool Tweens::IsTweeningTarget(const Object* target) { return Manager().IsTweeningTarget(target); }

}  // namespace engine
