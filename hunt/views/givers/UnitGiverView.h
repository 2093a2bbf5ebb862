#pragma once
// The scene view of one giver: a pooled copy that walks where it is told,
// faces the way it moves, shows eyes, animations and effects, falls apart on
// death and flies paid items into the bag. A copy serves many givers of its
// kind; Initialize starts each giver life.
//
// Authored fields, besides those of MovedUnitView: "_moveSpeed" (3.5),
// "_rotationSpeed" (5), "_animator", "_giverEyesChanger", "_deathAnimation",
// "_healthView" (object paths), "_damageEffectId", "_groundEffectId",
// "_partFallEffectId", "_deathEffectId", "_spawnEffectId" (effect names).
// Without flight settings the default flight duration is used.
#include <memory>
#include <optional>

#include "engine/animation/Animator.h"
#include "framework/animation/DeathAnimation.h"
#include "framework/feedback/AnimationsStaticData.h"
#include "framework/feedback/SoundType.h"
#include "hunt/givers/IGiverView.h"
#include "hunt/views/givers/GiverEyesChanger.h"
#include "hunt/views/health/HealthView.h"
#include "hunt/views/units/MovedUnitView.h"

namespace zorez::views::givers {

class UnitGiverView : public engine::ComponentOf<UnitGiverView, units::MovedUnitView>,
                      public zorez::givers::IGiverView {
public:
    static constexpr const char* SpeedHash = "Speed";
    static constexpr const char* RunHash = "Run";
    static constexpr const char* WalkHash = "Walk";
    static constexpr const char* AttackHash = "Attack";

    void Initialize(const zorez::resources::ResVisualData& visualData,
                    const zorez::currencies::CurrencyStaticData& currencyStaticData) override;
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) override;
    float MoveSpeed() const override { return _moveSpeed; }
    effects::EffectTypeId HitEffect() const override { return _damageEffectId; }
    effects::EffectTypeId GroundEffect() const override { return _groundEffectId; }
    engine::Transform* RotatedTransform() const override { return MovedUnitView::RotatedTransform(); }
    void SetSpeed(float speed) override;
    void SetEmotions(zorez::givers::GiverEmotions emotions) override;
    std::shared_ptr<zorez::health::IHealthView> HealthView() const override;
    void SetSpeedMultiplier(float multiplier) override;
    void SetRunState(bool isRunning) override;
    void SetWalkState(bool isWalking) override;
    void OnAttack() override;
    void OnHit() override;
    engine::Task<> ShowGivePlayerAnimation(zorez::resources::ResCount resCount,
                                           zorez::player::BagSizeController& bag) override;
    engine::Task<> ShowGivePlayerAnimation(zorez::currencies::Price price,
                                           zorez::player::BagSizeController& bag) override;
    // Stops the agent, shows the death effect and starts the fall; the copy
    // goes back to its pool when the fall ends.
    void OnDeath(zorez::health::IDamageAble& damageAble) override;

    // Editor-wired actions, raised when struck and when dying.
    engine::Event<>& OnHitActions() { return _onHit; }
    engine::Event<>& OnDeathActions() { return _onDeath; }

    struct Effects {
        effects::EffectTypeId damage = effects::EffectTypeId::None;
        effects::EffectTypeId ground = effects::EffectTypeId::None;
        effects::EffectTypeId partFall = effects::EffectTypeId::None;
        effects::EffectTypeId death = effects::EffectTypeId::None;
        effects::EffectTypeId spawn = effects::EffectTypeId::None;
    };
    void SetEffects(const Effects& effects);
    void SetLooks(engine::Animator* animator, GiverEyesChanger* eyes,
                  animation::DeathAnimation* deathAnimation, health::HealthView* healthView);
    void SetAnimationsStaticData(std::shared_ptr<const animations::AnimationsStaticData> data) {
        _animationsStaticData = std::move(data);
    }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> DeathSequence(engine::Vector3 lastDamageDirection);
    engine::Task<> FlyIntoBag(engine::GameObject* itemTemplate, zorez::sound::SoundType soundType,
                              zorez::player::BagSizeController& bag);
    float FlightDuration() const;

    float _moveSpeed = 3.5f;
    float _rotationSpeed = 5.f;
    engine::Ref<engine::Animator> _animator;
    effects::EffectTypeId _damageEffectId = effects::EffectTypeId::None;
    effects::EffectTypeId _groundEffectId = effects::EffectTypeId::None;
    effects::EffectTypeId _partFallEffectId = effects::EffectTypeId::None;
    effects::EffectTypeId _deathEffectId = effects::EffectTypeId::None;
    effects::EffectTypeId _spawnEffectId = effects::EffectTypeId::None;
    engine::Ref<GiverEyesChanger> _giverEyesChanger;
    engine::Ref<animation::DeathAnimation> _deathAnimation;
    engine::Event<> _onHit;
    engine::Event<> _onDeath;
    std::shared_ptr<const animations::AnimationsStaticData> _animationsStaticData;
    engine::Ref<health::HealthView> _healthView;
    bool _isDestroyed = false;
    engine::Vector3 _previousPosition;
    engine::Vector3 _velocity;
    std::optional<engine::Vector3> _startScale;
    const zorez::resources::ResVisualData* _resVisualData = nullptr;
    const zorez::currencies::CurrencyStaticData* _currencyStaticData = nullptr;
};

}  // namespace zorez::views::givers
