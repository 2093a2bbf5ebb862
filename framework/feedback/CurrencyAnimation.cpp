/*
 * Moves one item along tweened jumps and wraps the movement in a task. A trajectory method stops
 * the tweens of an earlier flight, sets the starting pose, starts the movement with its scale and
 * spin tweens beside it, then passes the movement through WithLanding and AwaitFlight. The
 * transform is the shared tween id, so a new tween must carry it, or sit in a sequence that does,
 * for KillTweens and the landing to reach it.
 */
#include "framework/feedback/CurrencyAnimation.h"

#include <array>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::animations {
namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

constexpr float kMinJumpHeight = 2.2f;
constexpr float kMaxJumpHeight = 2.6f;
constexpr float kSmallScale = 0.2f;

// The index must stay within 0 to 2, so this relies on the integer Range leaving out its upper
// bound.
Ease RandomFlightEase() {
    static constexpr std::array<Ease, 3> kEases{Ease::OutSine, Ease::InSine, Ease::Linear};
    return kEases[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kEases.size())))];
}

float RandomTurn() {
    if (engine::Random::Value() > 0.66f)
        return 360.f;
    return engine::Random::Value() > 0.5f ? -360.f : 0.f;
}

}  // namespace

void CurrencyAnimation::Awake() {
    if (!_trail)
        _trail = engine::Ref<engine::TrailRenderer>(GetComponent<engine::TrailRenderer>());
    if (!_transform)
        _transform = engine::Ref<engine::Transform>(transform());
}

// Fills the reference on demand, so a flight can start even when Awake has not run yet.
engine::Transform* CurrencyAnimation::Item() {
    if (!_transform)
        _transform = engine::Ref<engine::Transform>(transform());
    return _transform.get();
}

void CurrencyAnimation::OnDisable() {
    KillTweens();
}

// Reads the field directly instead of calling Item(): flights start through Item(), so an empty
// reference means there is no tween to stop.
void CurrencyAnimation::KillTweens() {
    if (engine::Transform* t = _transform.get())
        Tweens::Kill(engine::TweenId(t));
}

void CurrencyAnimation::ClearTrail() {
    if (engine::TrailRenderer* trail = _trail.get())
        trail->Clear();
}

void CurrencyAnimation::SetTrailActive(bool isActive) {
    if (engine::TrailRenderer* trail = _trail.get())
        trail->SetEnabled(isActive);
}

void CurrencyAnimation::Spin(float duration, Ease ease) {
    Vector3 turn;
    turn.x = RandomTurn();
    turn.y = RandomTurn();
    turn.z = RandomTurn();
    Tweens::RotateBy(Item(), turn, duration).SetEase(ease).SetId(engine::TweenId(Item()));
}

// Adds the width update to a scale tween and hands the same tween back, so the call can be wrapped
// around one inside a sequence. Without a trail the tween passes through unchanged. The callback
// holds references and checks both, because the trail or item may be gone by a later update.
engine::TweenHandle CurrencyAnimation::FollowTrail(engine::TweenHandle scale) {
    engine::TrailRenderer* trail = _trail.get();
    if (trail == nullptr)
        return scale;
    engine::Ref<engine::TrailRenderer> trailRef(trail);
    engine::Ref<engine::Transform> item(Item());
    return scale.OnUpdate([trailRef, item] {
        engine::TrailRenderer* r = trailRef.get();
        engine::Transform* t = item.get();
        if (r && t)
            r->SetWidthMultiplier(t->localScale().x);
    });
}

// The order inside the callback matters: deactivating runs OnDisable, which kills the tweens under
// this id. Completing them first puts spin and scale on their end values instead of leaving them
// partway.
engine::TweenHandle CurrencyAnimation::WithLanding(engine::TweenHandle flight) {
    engine::Ref<engine::GameObject> item(gameObject());
    return flight.OnComplete([item] {
        engine::GameObject* g = item.get();
        if (g == nullptr)
            return;
        // The spin and scale of the flight end with it, on their final values.
        Tweens::Complete(engine::TweenId(g->transform()));
        g->SetActive(false);
    });
}

engine::Task<> CurrencyAnimation::AwaitFlight(engine::TweenHandle flight, engine::CancellationToken token) {
    // Keeps the component alive while the coroutine is suspended, since the catch block still uses
    // its fields.
    auto self = engine::SharedFrom(this);
    try {
        co_await engine::AwaitCompletion(flight, token);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation stops at this point: the tweens are killed and the task finishes without
        // passing the exception to its awaiter.
        KillTweens();
    }
}

// With isScale the item grows from 0.2 to full size; LocalJumpTo goes the other way and shrinks
// from full size to 0.2.
engine::Task<> CurrencyAnimation::JumpTo(Vector3 position, float duration, bool isScale, bool isRotate) {
    return Jump(false, position, duration, isScale ? kSmallScale : 1.f, 1.f, isRotate);
}

engine::Task<> CurrencyAnimation::LocalJumpTo(Vector3 offset, float duration, bool isScale, bool isRotate) {
    return Jump(true, offset, duration, 1.f, isScale ? kSmallScale : 1.f, isRotate);
}

engine::Task<> CurrencyAnimation::Jump(bool local, Vector3 end, float duration, float scaleFrom, float scaleTo,
                                       bool isRotate) {
    engine::Transform* t = Item();
    ClearTrail();
    KillTweens();
    // A killed spin can leave the item at any angle, so the flight starts again from the identity
    // rotation.
    t->SetLocalRotation(engine::Quaternion::Identity());
    const float height = engine::Random::Range(kMinJumpHeight, kMaxJumpHeight);
    auto jump = (local ? Tweens::LocalJump(t, end, height, 1, duration) : Tweens::Jump(t, end, height, 1, duration))
                    .SetEase(Ease::Linear)
                    .SetId(engine::TweenId(t));
    if (isRotate)
        Spin(duration, engine::Tween::kDefaultEase);
    // The scale tween is given only its end size, so the starting size has to be set before it is
    // created. When both sizes are 1 no tween is needed, and this line alone undoes the size left
    // by an earlier flight.
    t->SetLocalScale(Vector3::One() * scaleFrom);
    if (scaleFrom != scaleTo)
        FollowTrail(Tweens::Scale(t, scaleTo, duration).SetEase(Ease::InCubic).SetId(engine::TweenId(t)));
    return AwaitFlight(WithLanding(jump), GetCancellationTokenOnDestroy());
}

engine::Task<> CurrencyAnimation::JumpFlyTo(Vector3 position, float duration, bool isScale, bool isRotate) {
    engine::Transform* t = Item();
    const engine::TweenId id(t);
    ClearTrail();
    KillTweens();
    const float r1 = engine::Random::Range(-0.5f, 0.5f);
    const float r2 = engine::Random::Range(-0.5f, 0.5f);
    const float r3 = engine::Random::Range(-0.5f, 0.5f);
    const Vector3 start = t->position();
    // From (0, 0, 0) to (10, 0, 0) the peak is (2, 2, 0) before the random shift, which is up to
    // 0.5 on x and z but only 0.1 on y.
    const Vector3 peak =
        start + (position - start) * 0.2f + Vector3{0.f, 2.f, 0.f} + Vector3{r1, 0.2f * r2, r3};
    const float half = duration / 2.f;

    // The axes are separate tweens so that each can have its own easing. Append starts a half and
    // Join runs beside it: y, x and z rise together to the peak, then go together to the target.
    // The id sits on the sequence, which covers the tweens inside it.
    auto flight = Tweens::Sequence().SetId(id);
    flight.Append(Tweens::MoveY(t, peak.y, half).SetEase(Ease::OutCirc));
    const Ease upX = RandomFlightEase();
    flight.Join(Tweens::MoveX(t, peak.x, half).SetEase(upX));
    const Ease upZ = RandomFlightEase();
    flight.Join(Tweens::MoveZ(t, peak.z, half).SetEase(upZ));
    flight.Append(Tweens::MoveY(t, position.y, half).SetEase(Ease::InCirc));
    const Ease downX = RandomFlightEase();
    flight.Join(Tweens::MoveX(t, position.x, half).SetEase(downX));
    const Ease downZ = RandomFlightEase();
    flight.Join(Tweens::MoveZ(t, position.z, half).SetEase(downZ));

    t->SetLocalRotation(engine::Quaternion::Identity());
    if (isRotate)
        Spin(duration, Ease::Linear);
    // The item swells from 0.2 to 1.5 at the peak and shrinks to 0.5 at the target. This is a
    // second sequence running beside the flight, so it needs the id as well. Both halves are
    // wrapped in FollowTrail to keep the trail's width matched throughout.
    if (isScale) {
        t->SetLocalScale(Vector3::One() * kSmallScale);
        auto scale = Tweens::Sequence().SetId(id);
        scale.Append(FollowTrail(Tweens::Scale(t, 1.5f, half).SetEase(Ease::OutCubic)));
        scale.Append(FollowTrail(Tweens::Scale(t, 0.5f, half).SetEase(Ease::InCubic)));
    } else {
        t->SetLocalScale(Vector3::One());
    }
    return AwaitFlight(WithLanding(flight), GetCancellationTokenOnDestroy());
}

engine::Task<> CurrencyAnimation::DoSpawnJump(Vector3 point, float duration,
                                              engine::CancellationToken token) {
    // A token that can be cancelled is used in place of the destroy token, not together with it.
    if (!token.CanBeCanceled())
        token = GetCancellationTokenOnDestroy();
    engine::Transform* t = Item();
    const engine::TweenId id(t);
    KillTweens();
    // Dropping y keeps the item level while it faces the target. The second normalisation restores
    // the length: an offset of (3, 4, 0) becomes (0.6, 0.8, 0), then (0.6, 0, 0), then (1, 0, 0).
    Vector3 direction = (point - t->position()).Normalized();
    direction.y = 0.f;
    // A zero direction faces the identity rotation.
    t->SetForward(direction.Normalized());
    t->SetLocalScale(Vector3::One() * kSmallScale);
    // Full size is reached after 30% of the hop: with a duration of 1 second, growth takes 0.3
    // seconds while the turn and the two jumps go on.
    FollowTrail(Tweens::Scale(t, 1.f, 0.3f * duration).SetEase(Ease::InCubic).SetId(id));
    Tweens::Rotate(t, {0.f, 720.f, 0.f}, duration, engine::RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetId(id);
    auto jump = Tweens::Jump(t, point, 1.5f, 2, duration).SetEase(Ease::Linear).SetId(id);
    return AwaitFlight(WithLanding(jump), token);
}

// A copied reference would still lead to the source object's parts, so a clone has to swap them
// for its own before it flies.
void CurrencyAnimation::OnCloned(const engine::CloneMap& map) {
    _trail = map.Remap(_trail);
    _transform = map.Remap(_transform);
}

void CurrencyAnimation::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("trail", _trail);
}

}  // namespace zorez::views::animations
