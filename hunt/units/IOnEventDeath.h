#pragma once
// Told when the unit's health reaches zero.
namespace zorez::health {
class IDamageAble;
}

namespace zorez::interfaces {

class IOnEventDeath {
public:
    virtual ~IOnEventDeath() = default;
    virtual void OnDeath(health::IDamageAble& damageAble) = 0;
};

}  // namespace zorez::interfaces
