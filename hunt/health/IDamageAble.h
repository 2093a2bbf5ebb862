#pragma once
// Integer health that takes damage from an attacker, dies and heals.
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "hunt/units/IGetPosition.h"

namespace zorez::health {

class IDamageAble {
public:
    using HealthEvent = engine::Event<IDamageAble&>;

    virtual ~IDamageAble() = default;
    virtual HealthEvent& EventDeath() = 0;
    virtual HealthEvent& EventDamage() = 0;
    virtual HealthEvent& EventHeal() = 0;
    virtual bool IsDead() const = 0;
    // The last attacker, or none before the first hit.
    virtual const std::shared_ptr<interfaces::IGetPosition>& Attacker() const = 0;
    virtual engine::Vector3 LastDamageDirection() const = 0;
    virtual std::int32_t Health() const = 0;
    virtual std::int32_t MaxHealth() const = 0;
    // Gives true when the unit is dead afterwards.
    virtual bool Damage(std::int32_t damage, std::shared_ptr<interfaces::IGetPosition> attacker) = 0;
    virtual void Heal(std::int32_t heal) = 0;
    virtual void Reset() = 0;
};

}  // namespace zorez::health
