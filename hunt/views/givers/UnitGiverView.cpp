/*
 * Drives a giver's body in the scene: it turns the unit along its measured movement, sends the
 * agent to points, passes states to the animator and plays spawn, death and item-giving visuals.
 * Initialize stores the data that ShowGivePlayerAnimation looks its items up in, so it has to come
 * first for an item to fly. OnDeath halts the agent and starts DeathSequence, which ends by
 * deactivating the object. Work that outlasts a call holds shared or checked references, because
 * scene objects may go away meanwhile.
 */
#include "hunt/views/givers/UnitGiverView.h"

#include "engine/async/Awaiters.h"
#include "engine/haptics/Haptics.h"
#include "engine/runtime/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "framework/feedback/EffectsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/pool/PoolManager.h"
#include "hunt/health/IDamageAble.h"
#include "hunt/player/BagSizeController.h"

namespace zorez::views::givers {

namespace {

using zorez::givers::GiverEmotions;

// Compared with squared speeds, so 0.1 means about 0.32 units per second.
constexpr float kMovingSqrSpeed = 0.1f;
constexpr float kArrivalSlack = 0.1f;
constexpr float kSpawnScale = 0.2f;
constexpr float kSpawnScaleDuration = 0.4f;

}  // namespace

void UnitGiverView::Awake() {
    MovedUnitView::Awake();
    // A reference that is already set wins; the child search only fills an empty one.
    if (!_animator) {
        if (engine::GameObject* g = gameObject())
            _animator = g->GetComponentInChildren<engine::Animator>(true);
    }
}

void UnitGiverView::Start() {
    // Without this, the first Update would measure movement from a position the unit never had and
    // get a false velocity.
    _previousPosition = Position();
    if (engine::NavMeshAgent* agent = Agent())
        agent->SetSpeed(_moveSpeed);
}

void UnitGiverView::Update() {
    const float dt = engine::Time::deltaTime();
    // This is the velocity measured at the end of the previous Update, so turning lags movement by
    // one frame. Slow drift below the threshold leaves the facing as it is.
    if (_velocity.SqrMagnitude() > kMovingSqrSpeed) {
        // Height is dropped so that a unit on a slope does not tilt up or down.
        const engine::Vector3 flat = engine::Vector3(_velocity.x, 0.f, _velocity.z).Normalized();
        const engine::Quaternion from = engine::Quaternion::LookRotation(Direction());
        const engine::Quaternion to = engine::Quaternion::LookRotation(flat);
        // Covers a share of the remaining angle each frame: a rotation speed of 10 with a dt of
        // 0.02 turns 0.2 of the way, so the turn slows as it nears the target.
        SetForward(engine::Quaternion::Slerp(from, to, _rotationSpeed * dt) * engine::Vector3::Forward());
    }
    // A frame with no elapsed time would divide by zero, so the last velocity is kept.
    if (dt > 0.f)
        _velocity = (Position() - _previousPosition) / dt;
    _previousPosition = Position();
}

void UnitGiverView::OnDestroy() {
    // From here on SetEmotions returns early, which matters to a DeathSequence or an owner still
    // holding the view.
    _isDestroyed = true;
}

void UnitGiverView::Initialize(const zorez::resources::ResVisualData& visualData,
                               const zorez::currencies::CurrencyStaticData& currencyStaticData) {
    // Only the addresses are kept, so both data objects must outlive their use by this view.
    _resVisualData = &visualData;
    _currencyStaticData = &currencyStaticData;
    if (_spawnEffectId != effects::EffectTypeId::None)
        effects::EffectsManager::Show(_spawnEffectId, Position(), std::nullopt, nullptr, 1.f);
    engine::Transform* t = transform();
    // The full scale is recorded once. Reading it again on a repeated Initialize could catch the
    // object in mid-growth and make that smaller size the new target.
    if (!_startScale)
        _startScale = t->localScale();
    t->SetLocalScale(engine::Vector3::One() * kSpawnScale);
    // Grows from 0.2 on each axis to the recorded scale in 0.4 seconds; OutBack overshoots a
    // little before settling. The link ties the tween to the game object's lifetime.
    engine::Tweens::Scale(t, *_startScale, kSpawnScaleDuration)
        .SetEase(engine::Ease::OutBack)
        .SetLink(gameObject());
    SetEmotions(GiverEmotions::Normal);
}

engine::Task<> UnitGiverView::GoToPoint(engine::Vector3 point, engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (IsAgentActive())
        Agent()->SetDestination(point);
    // The condition is polled over many frames, so it holds a checked reference instead of a raw
    // pointer or the view itself.
    const engine::Ref<engine::NavMeshAgent> agent(Agent());
    const auto arrived = [agent] {
        const engine::NavMeshAgent* a = agent.get();
        // Arrival needs both closeness and near standstill: with a stopping distance of 0.5, the
        // agent must be within 0.6 and have a squared speed under 0.1. A destroyed or disabled
        // agent does not count as arrived.
        return a != nullptr && a->isActiveAndEnabled() &&
               a->remainingDistance() <= a->stoppingDistance() + kArrivalSlack &&
               a->velocity().SqrMagnitude() < kMovingSqrSpeed;
    };
    co_await engine::WaitUntil(arrived, token);
}

void UnitGiverView::SetSpeed(float speed) {
    // Stored as well as applied, because Start passes _moveSpeed to the agent and would otherwise
    // overwrite a speed set earlier.
    _moveSpeed = speed;
    if (engine::NavMeshAgent* agent = Agent())
        agent->SetSpeed(speed);
}

void UnitGiverView::SetEmotions(GiverEmotions emotions) {
    if (_isDestroyed)
        return;
    if (GiverEyesChanger* eyes = _giverEyesChanger.get())
        eyes->ChangeEyes(emotions);
}

std::shared_ptr<zorez::health::IHealthView> UnitGiverView::HealthView() const {
    return engine::SharedFrom(_healthView.get());
}

void UnitGiverView::SetSpeedMultiplier(float multiplier) {
    if (engine::Animator* animator = _animator.get())
        animator->SetFloat(SpeedHash, multiplier);
}

void UnitGiverView::SetRunState(bool isRunning) {
    if (engine::Animator* animator = _animator.get())
        animator->SetBool(RunHash, isRunning);
}

void UnitGiverView::SetWalkState(bool isWalking) {
    if (engine::Animator* animator = _animator.get())
        animator->SetBool(WalkHash, isWalking);
}

void UnitGiverView::OnAttack() {
    if (engine::Animator* animator = _animator.get())
        animator->SetTrigger(AttackHash);
}

void UnitGiverView::OnHit() {
    _onHit.Invoke();
}

void UnitGiverView::OnDeath(zorez::health::IDamageAble& damageAble) {
    engine::NavMeshAgent* agent = Agent();
    // Path calls are valid only for an active agent placed on the mesh, so a unit that dies
    // elsewhere skips them.
    if (IsAgentActive() && agent->isOnNavMesh()) {
        agent->ResetPath();
        agent->SetIsStopped(true);
    }
    _onDeath.Invoke();
    const engine::Vector3 direction = damageAble.LastDamageDirection();
    // The effect appears one unit above the position and gets a unit-length direction, while the
    // death sequence receives the direction unscaled.
    effects::EffectsManager::Show(_deathEffectId, Position() + engine::Vector3::Up(), direction.Normalized(),
                                  nullptr, 1.f);
    // Not awaited, so the caller does not wait for the animation to end.
    engine::Forget(DeathSequence(direction));
}

engine::Task<> UnitGiverView::DeathSequence(engine::Vector3 lastDamageDirection) {
    // Keeps the view's memory valid across the await. The scene object can still be destroyed in
    // that time, which is why the components are looked up again through their references
    // afterwards.
    const auto self = engine::SharedFrom(this);
    const engine::Ref<engine::Animator> animator = _animator;
    const engine::Ref<engine::NavMeshAgent> agent(Agent());
    if (engine::Animator* a = animator.get())
        a->SetEnabled(false);
    if (engine::NavMeshAgent* a = agent.get())
        a->SetEnabled(false);
    SetEmotions(GiverEmotions::None);
    // Without a death animation nothing is awaited and the object is hidden straight away.
    if (animation::DeathAnimation* death = _deathAnimation.get())
        co_await death->OnDeath(lastDamageDirection, _partFallEffectId);
    // Both components are switched back on before the object is hidden, so activating it again
    // later finds them enabled.
    if (engine::Animator* a = animator.get())
        a->SetEnabled(true);
    if (engine::NavMeshAgent* a = agent.get())
        a->SetEnabled(true);
    if (IsAlive() && gameObject() != nullptr)
        gameObject()->SetActive(false);
}

engine::Task<> UnitGiverView::ShowGivePlayerAnimation(zorez::resources::ResCount resCount,
                                                      zorez::player::BagSizeController& bag) {
    // Stays null before Initialize; the price overload treats its currency data the same way.
    engine::GameObject* itemTemplate =
        _resVisualData != nullptr ? _resVisualData->GetAnimation(resCount.Id()) : nullptr;
    return FlyIntoBag(itemTemplate, sound::SoundType::ResourceGet, bag);
}

engine::Task<> UnitGiverView::ShowGivePlayerAnimation(zorez::currencies::Price price,
                                                      zorez::player::BagSizeController& bag) {
    engine::GameObject* itemTemplate =
        _currencyStaticData != nullptr ? _currencyStaticData->GetCurrencyAnimation(price.Id()) : nullptr;
    return FlyIntoBag(itemTemplate, sound::SoundType::CashGet, bag);
}

engine::Task<> UnitGiverView::FlyIntoBag(engine::GameObject* itemTemplate, zorez::sound::SoundType soundType,
                                         zorez::player::BagSizeController& bag) {
    animations::CurrencyAnimation* key =
        itemTemplate != nullptr ? itemTemplate->GetComponent<animations::CurrencyAnimation>() : nullptr;
    animations::CurrencyAnimation* item = nullptr;
    // The flight is decoration: when the pool gives no instance, the task ends normally with no
    // sound or haptics.
    if (!pool::PoolManager::TryGetInstance(item, key, Position(), std::nullopt, bag.Transform()) ||
        item == nullptr)
        co_return;
    // Holds the pooled item for the whole flight, since the await spans many frames.
    const auto flying = engine::SharedFrom(item);
    sound::SoundManager::PlayPitch(soundType, 1.f, 0.5f);
    // The target is zero in local space, and the item was requested with the bag's transform, so
    // it heads for the bag even while the player moves.
    co_await flying->LocalJumpTo(engine::Vector3::Zero(), FlightDuration(), true, true);
    engine::Haptics::MediumImpact();
}

float UnitGiverView::FlightDuration() const {
    // One default set, built on first use and shared by all views, stands in when this view has no
    // animation data.
    static const animations::AnimationsStaticData defaults;
    return (_animationsStaticData ? *_animationsStaticData : defaults).AnimationDuration();
}

void UnitGiverView::SetEffects(const Effects& effects) {
    _damageEffectId = effects.damage;
    _groundEffectId = effects.ground;
    _partFallEffectId = effects.partFall;
    _deathEffectId = effects.death;
    _spawnEffectId = effects.spawn;
}

void UnitGiverView::SetLooks(engine::Animator* animator, GiverEyesChanger* eyes,
                             animation::DeathAnimation* deathAnimation, health::HealthView* healthView) {
    // Replaces the same four references that Deserialize fills. A null animator given after Awake
    // stays null, and the animator methods then do nothing.
    _animator = animator;
    _giverEyesChanger = eyes;
    _deathAnimation = deathAnimation;
    _healthView = healthView;
}

void UnitGiverView::Deserialize(engine::SceneReader& reader) {
    MovedUnitView::Deserialize(reader);
    // The current value is passed as the fallback, so a speed absent from the scene keeps its
    // default.
    _moveSpeed = reader.Float("_moveSpeed", _moveSpeed);
    _rotationSpeed = reader.Float("_rotationSpeed", _rotationSpeed);
    reader.ComponentRef("_animator", _animator);
    reader.ComponentRef("_giverEyesChanger", _giverEyesChanger);
    reader.ComponentRef("_deathAnimation", _deathAnimation);
    reader.ComponentRef("_healthView", _healthView);
    // An empty name leaves the effect unchanged. An unknown name does too, but is also reported
    // against its field.
    const auto effect = [&reader](const char* field, effects::EffectTypeId& target) {
        const std::string name = reader.String(field);
        if (name.empty())
            return;
        if (const auto id = effects::EffectTypeIdFromName(name))
            target = *id;
        else
            reader.Error(field, "no effect is named '" + name + "'");
    };
    effect("_damageEffectId", _damageEffectId);
    effect("_groundEffectId", _groundEffectId);
    effect("_partFallEffectId", _partFallEffectId);
    effect("_deathEffectId", _deathEffectId);
    effect("_spawnEffectId", _spawnEffectId);
}

void UnitGiverView::OnCloned(const engine::CloneMap& map) {
    // The base class remaps its own references first. Effect ids and speeds are plain values, so
    // only the component references below need it.
    MovedUnitView::OnCloned(map);
    _animator = map.Remap(_animator);
    _giverEyesChanger = map.Remap(_giverEyesChanger);
    _deathAnimation = map.Remap(_deathAnimation);
    _healthView = map.Remap(_healthView);
}

}  // namespace zorez::views::givers
