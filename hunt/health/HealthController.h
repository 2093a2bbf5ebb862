#pragma once
// The integer health of the player, a giver or a tree. A hit that leaves the
// unit alive restarts the regeneration wait: after that many seconds of game
// time without another hit the unit heals fully (a delay of 0 or less never
// heals).
//
// Hold it by shared_ptr: a hit keeps it alive while its listeners run, so a
// listener may drop the last other reference to it.
#include <cstdint>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/health/IDamageAble.h"
#include "hunt/health/IHealthView.h"

namespace zorez::health {

class HealthController final : public IDamageAble, public std::enable_shared_from_this<HealthController> {
public:
    // Health and maximum start at 0; SetMaxHealth comes next.
    HealthController(std::shared_ptr<IHealthView> view, float regenerationDelay);
    ~HealthController() override;
    HealthController(const HealthController&) = delete;
    HealthController& operator=(const HealthController&) = delete;

    HealthEvent& EventDeath() override { return _eventDeath; }
    HealthEvent& EventDamage() override { return _eventDamage; }
    HealthEvent& EventHeal() override { return _eventHeal; }

    // Sets both the maximum and the health; tells neither the view nor a listener.
    void SetMaxHealth(std::int32_t maxHealth);

    // A dead unit hit again stays at 0 and raises both events again.
    bool Damage(std::int32_t damage, std::shared_ptr<interfaces::IGetPosition> attacker) override;
    // Nothing while dead.
    void Heal(std::int32_t heal) override;
    // Full health without telling the view.
    void Reset() override;

    bool IsDead() const override { return _health <= 0; }
    std::int32_t Health() const override { return _health; }
    std::int32_t MaxHealth() const override { return _maxHealth; }
    float HealthPercent() const { return static_cast<float>(_health) / static_cast<float>(_maxHealth); }
    engine::Vector3 LastDamageDirection() const override { return _lastDamageDirection; }
    const std::shared_ptr<interfaces::IGetPosition>& Attacker() const override { return _attacker; }

    // Cancels a pending regeneration, drops every listener and forgets the last attacker.
    void Dispose();

private:
    void RestartRegeneration();
    void CancelRegeneration();
    engine::Task<> Regenerate(engine::CancellationToken token);

    std::int32_t _health = 0;
    std::int32_t _maxHealth = 0;
    std::shared_ptr<IHealthView> _view;
    float _regenerationDelay;
    engine::Vector3 _lastDamageDirection;
    std::shared_ptr<interfaces::IGetPosition> _attacker;
    std::unique_ptr<engine::CancellationTokenSource> _regenerationCts;
    HealthEvent _eventDeath;
    HealthEvent _eventDamage;
    HealthEvent _eventHeal;
};

}  // namespace zorez::health
