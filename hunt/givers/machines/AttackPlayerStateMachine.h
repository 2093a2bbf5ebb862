#pragma once
// Wanders its home area, bites a player who comes within reach when a walk or
// a wait ends, and flees when hurt (or, when it can panic, when a neighbour
// of its kind is hurt) unless it is attacking.
#include <memory>

#include "hunt/givers/GiverStateMachine.h"
#include "hunt/givers/machines/GiverBehaviourRules.h"
#include "hunt/health/IDamageAble.h"

namespace zorez::givers {

class AttackPlayerStateMachine : public GiverStateMachine {
public:
    AttackPlayerStateMachine(std::shared_ptr<GiverController> controller, bool isCanPanic);
    ~AttackPlayerStateMachine() override { Unsubscribe(); }

    void Dispose() override;

private:
    void OnDamage(health::IDamageAble& damageAble);
    void OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker);
    void Unsubscribe();

    std::shared_ptr<AttackerSlot> _attacker = std::make_shared<AttackerSlot>();
};

}  // namespace zorez::givers
