/*
 * Plays the slam as a chain of awaited tweens: squash, jump, landing, recovery, then cooldown.
 * Decorative sequences run beside that chain without being awaited, and the tweens are linked to
 * the giver's game object so that they end with it. The agent is switched off for the flight and
 * on again at landing, or by Stop if the attack is cut short.
 */
#include "hunt/givers/states/JumpPlayerPositionState.h"

#include "engine/async/Awaiters.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/EffectsManager.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::givers {

namespace {

using engine::Tweens;

// The three scale axes to the values together over the duration.
engine::SequenceHandle ScaleTogether(engine::Transform* t, engine::Vector3 to, float duration) {
    // Append starts the Y scale and the two Joins run beside it, so the whole takes one duration,
    // not three.
    return Tweens::Sequence()
        .Append(Tweens::ScaleY(t, to.y, duration))
        .Join(Tweens::ScaleZ(t, to.z, duration))
        .Join(Tweens::ScaleX(t, to.x, duration))
        .SetLink(t->gameObject());
}

}  // namespace

void JumpPlayerPositionState::Stop() {
    // A cancelled jump never reaches the line that turns the agent back on, so leaving the state
    // does it.
    SetAgentEnabled(true);
}

void JumpPlayerPositionState::SetAgentEnabled(bool isEnabled) {
    if (engine::NavMeshAgent* agent = View().Agent())
        agent->SetEnabled(isEnabled);
}

engine::Task<> JumpPlayerPositionState::AttackPlayer(engine::CancellationToken token) {
    // Held in the coroutine's frame, this keeps the giver alive across the awaits.
    const std::shared_ptr<GiverController> keep = Unit();
    engine::Transform* t = View().Transform();
    // The spot is fixed before the wind-up, so the marker and the landing agree and a player who
    // moves away can escape.
    const engine::Vector3 target = Player().Position();
    const float delay = AttackData().AttackDelay();
    effects::EffectsManager::Show(effects::EffectTypeId::AlertAttackCircle,
                                  target + engine::Vector3(0.f, 0.1f, 0.f), engine::Vector3::Zero(), nullptr,
                                  _splashRange);

    const engine::Vector3 euler = t->eulerAngles();
    // Not awaited: with a delay of 0.6 s it takes 0.1 s plus six swings of 0.1 s, and so runs 0.1
    // s into the jump.
    Tweens::Sequence()
        .Append(Tweens::Rotate(t, euler + engine::Vector3(0.f, 30.f, 0.f), 0.1f))
        .Append(Tweens::Rotate(t, euler + engine::Vector3(0.f, -30.f, 0.f), delay / 6.f)
                    .SetLoops(6, engine::LoopType::Yoyo))
        .SetLink(t->gameObject());
    co_await engine::AwaitCompletion(ScaleTogether(t, {1.3f, 0.7f, 1.3f}, delay), token);

    // Stretch and squash take half the flight each, 0.65 s of a 1.3 s jump, and run alongside it
    // because they aren't awaited.
    Tweens::Sequence()
        .Append(ScaleTogether(t, {0.7f, 1.3f, 0.7f}, _jumpDuration * 0.5f))
        .Append(ScaleTogether(t, {1.3f, 0.7f, 1.3f}, _jumpDuration * 0.5f))
        .SetLink(t->gameObject());
    // An enabled agent would steer the transform itself and fight the tween.
    SetAgentEnabled(false);
    co_await engine::AwaitCompletion(Tweens::Jump(t, target, JumpPower, 1, _jumpDuration)
                                         .SetEase(engine::Ease::InSine)
                                         .SetLink(t->gameObject()),
                                     token);

    effects::EffectsManager::Show(effects::EffectTypeId::LandingEffect, target, std::nullopt, nullptr, 1.f);
    sound::SoundManager::Play(sound::SoundType::Landing, 0.5f, 1.f);
    // Measured from where the giver landed to where the player is now, with no angle test, so the
    // slam hits all round.
    if (IsInRange(_splashRange))
        MakePlayerDamage();
    SetAgentEnabled(true);

    // The landing leaves the giver squashed, so it stretches once and then returns to a scale of
    // one.
    const engine::SequenceHandle recover = Tweens::Sequence()
                                               .Append(ScaleTogether(t, {0.7f, 1.3f, 0.7f}, 0.2f))
                                               .Append(ScaleTogether(t, engine::Vector3::One(), 0.2f))
                                               .SetLink(t->gameObject());
    co_await engine::AwaitCompletion(recover, token);
    co_await engine::Delay(AttackData().Cooldown(), token);
}

}  // namespace zorez::givers
