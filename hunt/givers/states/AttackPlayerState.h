#pragma once
// The melee bite: a wind-up, one bite if the player is then within damage
// range and angle, and the cooldown.
#include "hunt/givers/states/GiverAttackPlayerState.h"

namespace zorez::givers {

class AttackPlayerState : public GiverAttackPlayerState {
public:
    AttackPlayerState(std::shared_ptr<GiverController> unit, bool isRotateOnAttack)
        : GiverAttackPlayerState(std::move(unit)), _isRotateOnAttack(isRotateOnAttack) {}

    void Start() override;
    void Stop() override { View().SetRunState(false); }

protected:
    engine::Task<> AttackPlayer(engine::CancellationToken token) override;

private:
    bool _isRotateOnAttack;
};

}  // namespace zorez::givers
