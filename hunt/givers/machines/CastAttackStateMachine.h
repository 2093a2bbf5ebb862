#pragma once
// Wanders its home area and, at a decision with the player in reach and with
// its attack chance, casts its attack (a jump or a charge); flees when hurt
// (or, when it can panic, when a neighbour of its kind is hurt) unless it is
// fleeing or attacking.
#include <memory>
#include <typeindex>

#include "hunt/givers/GiverStateMachine.h"
#include "hunt/givers/machines/GiverBehaviourRules.h"
#include "hunt/health/IDamageAble.h"

namespace zorez::givers {

class GiverState;

class CastAttackStateMachine : public GiverStateMachine {
public:
    CastAttackStateMachine(std::shared_ptr<GiverController> controller,
                           std::shared_ptr<GiverState> attackState, bool isCanPanic);
    ~CastAttackStateMachine() override { Unsubscribe(); }

    void Dispose() override;

private:
    void OnDamage(health::IDamageAble& damageAble);
    void OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker);
    void Unsubscribe();

    bool _isCanPanic;
    std::shared_ptr<AttackerSlot> _attacker = std::make_shared<AttackerSlot>();
    std::type_index _attackStateType;
    float _attackChance;
};

}  // namespace zorez::givers
