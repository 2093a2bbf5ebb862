/*
 * Implements the giver view with plain fields in place of a scene object. Position, direction and
 * speed are stored by the setters and read back by the getters, walking is a jump to the target,
 * and the display calls do nothing. Code driven by it must cope with null transforms and a null
 * agent.
 */
#pragma once
// A giver view without a scene: it stands where it is put, walks there at
// once and shows nothing. For tests and tools.
#include <memory>

#include "hunt/givers/IGiverView.h"
#include "hunt/views/health/HidenHealthView.h"

namespace zorez::givers {

class TestGiverView : public IGiverView {
public:
    explicit TestGiverView(engine::Vector3 position = engine::Vector3::Zero()) : _position(position) {}

    engine::Vector3 Position() const override { return _position; }
    engine::Vector3 Direction() const override { return _forward; }
    float MoveSpeed() const override { return _moveSpeed; }
    effects::EffectTypeId HitEffect() const override { return effects::EffectTypeId::None; }
    effects::EffectTypeId GroundEffect() const override { return effects::EffectTypeId::None; }
    engine::Transform* RotatedTransform() const override { return nullptr; }
    engine::Transform* Transform() const override { return nullptr; }
    engine::NavMeshAgent* Agent() const override { return nullptr; }
    std::shared_ptr<health::IHealthView> HealthView() const override { return _healthView; }
    // The speed is only kept for MoveSpeed to return; GoToPoint takes no account of it.
    void SetSpeed(float speed) override { _moveSpeed = speed; }
    void Move(engine::Vector3 offset) override { _position += offset; }
    void SetPosition(engine::Vector3 position) override { _position = position; }
    // Stored as given, without normalising, so Direction returns exactly what was set.
    void SetForward(engine::Vector3 direction) override { _forward = direction; }
    // The token is ignored: the body awaits nothing and moves to the point even if the token is
    // already cancelled.
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken) override {
        _position = point;
        co_return;
    }
    // Finishes without waiting and never touches the bag, so no item has to land before the caller
    // goes on.
    engine::Task<> ShowGivePlayerAnimation(resources::ResCount, player::BagSizeController&) override {
        co_return;
    }
    engine::Task<> ShowGivePlayerAnimation(currencies::Price, player::BagSizeController&) override {
        co_return;
    }
    void Initialize(const resources::ResVisualData&, const currencies::CurrencyStaticData&) override {}
    void SetEmotions(GiverEmotions) override {}
    void SetSpeedMultiplier(float) override {}
    void SetRunState(bool) override {}
    void SetWalkState(bool) override {}
    void OnAttack() override {}
    void OnHit() override {}
    void OnDeath(health::IDamageAble&) override {}

private:
    // Created once per view and shared, so repeated HealthView calls return the same object.
    std::shared_ptr<health::IHealthView> _healthView = std::make_shared<views::health::HidenHealthView>();
    engine::Vector3 _position;
    engine::Vector3 _forward = engine::Vector3::Forward();
    float _moveSpeed = 0.f;
};

}  // namespace zorez::givers
