#pragma once
// Patrols its home area without end and flees when hurt (with panic: when it
// or a neighbour of its kind within the panic range is hurt), then patrols on.
#include <memory>

#include "hunt/givers/GiverStateMachine.h"
#include "hunt/givers/machines/GiverBehaviourRules.h"
#include "hunt/health/IDamageAble.h"

namespace zorez::givers {

class RunAwayStateMachine : public GiverStateMachine {
public:
    static constexpr float SafeDistance = 5.f;

    RunAwayStateMachine(std::shared_ptr<GiverController> controller, bool isCanPanic);
    ~RunAwayStateMachine() override { Unsubscribe(); }

    void Dispose() override;

private:
    void OnDamage(health::IDamageAble& damageAble);
    void OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker);
    void Unsubscribe();

    std::shared_ptr<AttackerSlot> _attacker = std::make_shared<AttackerSlot>();
};

}  // namespace zorez::givers
