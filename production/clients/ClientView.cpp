/*
 * Moves one client across the navigation mesh and drives the animators, emoji bubbles and walking
 * speed that show its mood. Awake records the agent's base speed and avoidance priority; OnEnable
 * then gives a reused view a fresh mood and its full speed, and starts the blinking. Mood changes
 * go through UpdateSadnesLevel, where _isSad stays set until the next OnEnable. The agent and both
 * animators may be missing, so they are tested before use.
 */
#include "production/clients/ClientView.h"

#include <cmath>
#include <numbers>

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/EffectsManager.h"

namespace zorez::views::clients {

using tools::emoji::EmojiEffect;

// These strings must match the parameter names in the animation controllers exactly, spelling
// included.
const int ClientView::SadnesLevel = engine::Animator::StringToHash("SadnesLevel");
const int ClientView::RandomHash = engine::Animator::StringToHash("Random");
const int ClientView::Sad = engine::Animator::StringToHash("Sad");
const int ClientView::Ears = engine::Animator::StringToHash("Ears");
const int ClientView::Blick = engine::Animator::StringToHash("Blick");

namespace {

constexpr float kAngryTime = 0.5f;
constexpr float kHappyTime = 0.3f;

}  // namespace

// Copies only the references and the authored speed factor. Mood, speed and avoidance priority
// start from their defaults until Awake and OnEnable set them. The references are still those of
// the source until OnCloned remaps them.
ClientView::ClientView(const ClientView& other)
    : ComponentOf(other),
      _transform(other._transform),
      _agent(other._agent),
      _headAim(other._headAim),
      _resCountView(other._resCountView),
      _animator(other._animator),
      _extraAnimator(other._extraAnimator),
      _sadSpeedConst(other._sadSpeedConst) {}

engine::Transform* ClientView::Transform() const {
    engine::Transform* own = _transform.get();
    return own != nullptr ? own : transform();
}

void ClientView::Awake() {
    if (engine::NavMeshAgent* agent = _agent.get()) {
        // Later changes are computed from these base values, not from the agent's current ones, so
        // repeated calls do not add up.
        _avoidancePriority = agent->avoidancePriority();
        _speed = agent->speed();
    }
}

void ClientView::OnEnable() {
    // A threshold drawn per activation makes clients with equal waits turn sad at different
    // moments.
    _sadLevel = engine::Random::Range(0.5f, 0.8f);
    _isSad = false;
    // Undoes the slower walk that OnCanNotWaitMore may have left on the agent.
    if (engine::NavMeshAgent* agent = _agent.get()) agent->SetSpeed(_speed);
    if (engine::Animator* body = _animator.get()) {
        body->SetFloat(SadnesLevel, 0.f);
        body->SetFloat(RandomHash, engine::Random::Range(0.f, 1.f));
    }
    if (engine::Animator* extra = _extraAnimator.get()) extra->SetBool(Sad, false);
    StartRoutine([this](engine::CancellationToken token) { return Blink(token); });
}

engine::Task<> ClientView::Blink(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    while (!token.IsCancellationRequested()) {
        co_await engine::Delay(engine::Random::Range(2.f, 6.f), token);
        if (engine::Animator* extra = _extraAnimator.get()) extra->SetTrigger(Blick);
        // About three blinks in ten are doubled, the second following after a yield. The animator
        // is fetched again after each wait because it may be gone by then.
        if (engine::Random::Value() < 0.3f) {
            co_await engine::Yield(token);
            if (engine::Animator* extra = _extraAnimator.get()) extra->SetTrigger(Blick);
        }
        if (_isSad && engine::Random::Value() > 0.5f)
            if (engine::Animator* extra = _extraAnimator.get()) extra->SetTrigger(Ears);
    }
}

bool ClientView::IsAgentReady() const {
    const engine::NavMeshAgent* agent = _agent.get();
    return agent != nullptr && agent->isActiveAndEnabled();
}

void ClientView::SetOrderIndex(int index) {
    // With a base of 50, index 2 gives 52, and a later index 0 gives 50 again.
    if (engine::NavMeshAgent* agent = _agent.get()) agent->SetAvoidancePriority(_avoidancePriority + index);
}

engine::Task<> ClientView::GoToPoint(engine::Vector3 point, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    auto self = engine::SharedFrom(this);
    if (IsAgentReady()) _agent->SetDestination(point);
    // An agent that has not set off yet is also at rest, so the arrival test starts only after
    // this pause.
    co_await engine::Delay(kSettleTime, token);
    // Arrived once at rest on the spot, or once held near it for a while by
    // the agents around it (a client pressed against its neighbours never
    // comes to rest).
    float nearSince = -1.f;
    auto arrived = [this, &nearSince] {
        // A missing or switched-off agent does not count as arrived, so the wait goes on until it
        // is ready again or the token is cancelled.
        if (!IsAgentReady()) return false;
        const engine::NavMeshAgent& agent = *_agent;
        const float remaining = agent.remainingDistance();
        // The speed limit is squared: 0.1 here means about 0.32 units per second.
        if (remaining <= agent.stoppingDistance() + kArriveTolerance && agent.velocity().SqrMagnitude() < 0.1f)
            return true;
        // With a stopping distance of 0, a client held 0.5 away starts the clock and arrives one
        // second later. Drifting beyond 0.8 sets the clock back to -1, so only an unbroken stay
        // counts.
        if (remaining > agent.stoppingDistance() + kNearTolerance) {
            nearSince = -1.f;
            return false;
        }
        if (nearSince < 0.f) nearSince = engine::Time::time();
        return engine::Time::time() - nearSince >= kHeldNearTime;
    };
    co_await engine::WaitUntil(arrived, token);
}

engine::Task<> ClientView::RotateToPoint(engine::Vector3 point, float duration, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    auto self = engine::SharedFrom(this);
    const engine::Vector3 offset = point - Position();
    // A point practically on the client gives no direction; the zero vector then leads to yaw 0
    // instead of a division by a tiny length.
    const engine::Vector3 direction = offset.Magnitude() <= 0.00001f ? engine::Vector3::Zero() : offset.Normalized();
    // Taking x before z measures yaw from the +z axis: an offset of (1, 0, 0) gives 90 degrees and
    // (0, 0, -1) gives 180.
    const float yaw = direction.SqrMagnitude() > 0.f
                          ? std::atan2(direction.x, direction.z) * 180.f / std::numbers::pi_v<float>
                          : 0.f;
    const engine::TweenHandle turn = engine::Tweens::Rotate(Transform(), {0.f, yaw, 0.f}, duration);
    co_await engine::AwaitCompletion(turn, token);
}

void ClientView::UpdateSadnesLevel(float progress) {
    if (engine::Animator* body = _animator.get()) body->SetFloat(SadnesLevel, progress);
    if (engine::Animator* extra = _extraAnimator.get()) extra->SetFloat(SadnesLevel, progress);
    // The flag and bubble fire once per activation, and only above the threshold: with 0.6 drawn,
    // 0.6 does nothing and 0.61 triggers them.
    if (_isSad || progress <= _sadLevel) return;
    _isSad = true;
    if (engine::Animator* extra = _extraAnimator.get()) extra->SetBool(Sad, true);
    effects::EffectsManager::Show(EmojiEffect::EmojiType::Sad, Position() + engine::Vector3::Up() * kEmojiHeight);
}

engine::Task<> ClientView::OnCanNotWaitMore(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    effects::EffectsManager::Show(EmojiEffect::EmojiType::Angry, Position() + engine::Vector3::Up() * kEmojiHeight);
    // A level of 1 is above any threshold OnEnable draws, so a client that was not sad yet becomes
    // so here.
    UpdateSadnesLevel(1.f);
    // With the default factor, a base speed of 3.5 drops to 1.75.
    if (engine::NavMeshAgent* agent = _agent.get()) agent->SetSpeed(_sadSpeedConst * _speed);
    co_await engine::Delay(kAngryTime, token);
}

engine::Task<> ClientView::OnTakeItem(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    // Only the animated level drops; _isSad stays set, so a later rise does not show the Sad
    // bubble again.
    UpdateSadnesLevel(0.f);
    effects::EffectsManager::Show(EmojiEffect::EmojiType::Happy, Position() + engine::Vector3::Up() * kEmojiHeight);
    co_await engine::Delay(kHappyTime, token);
}

void ClientView::Disable() {
    if (engine::IsAlive(gameObject())) gameObject()->SetActive(false);
}

void ClientView::OnDeath(health::IDamageAble&) { Disable(); }

void ClientView::OnCloned(const engine::CloneMap& map) {
    _transform = map.Remap(_transform);
    _agent = map.Remap(_agent);
    _headAim = map.Remap(_headAim);
    _resCountView = map.Remap(_resCountView);
    _animator = map.Remap(_animator);
    _extraAnimator = map.Remap(_extraAnimator);
}

void ClientView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_transform", _transform);
    reader.ComponentRef("_agent", _agent);
    reader.ComponentRef("_headAim", _headAim);
    reader.ComponentRef("_resCountView", _resCountView);
    reader.ComponentRef("_animator", _animator);
    reader.ComponentRef("_extraAnimator", _extraAnimator);
    _sadSpeedConst = reader.Float("_sadSpeedConst", _sadSpeedConst);
}

}  // namespace zorez::views::clients
