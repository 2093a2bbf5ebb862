#pragma once
// The base of the machines that wander their home area, attack in their own
// way and flee when hurt (or, when they can panic, when a neighbour of their
// kind is hurt) unless they are fleeing or attacking already. It adds the
// wait, walk and flee states; a derived machine adds its attack state and the
// transitions, then subscribes.
#include <memory>
#include <typeindex>

#include "hunt/givers/GiverStateMachine.h"
#include "hunt/givers/machines/GiverBehaviourRules.h"
#include "hunt/health/IDamageAble.h"

namespace zorez::givers {

class FleeingGiverStateMachine : public GiverStateMachine {
public:
    ~FleeingGiverStateMachine() override { Unsubscribe(); }

    void Dispose() override;

protected:
    explicit FleeingGiverStateMachine(std::shared_ptr<GiverController> controller);

    // Listens to the giver's damage and, when it can panic, to its kind's panic.
    void Subscribe(std::type_index attackStateType, bool isCanPanic);

private:
    void OnDamage(health::IDamageAble& damageAble);
    void OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker);
    void Unsubscribe();

    std::shared_ptr<AttackerSlot> _attacker = std::make_shared<AttackerSlot>();
    std::type_index _attackStateType = typeid(void);
};

}  // namespace zorez::givers
