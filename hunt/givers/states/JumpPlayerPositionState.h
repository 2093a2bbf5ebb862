#pragma once
// The jump slam: the giver marks where the player stands, squashes, jumps
// there and hits the player if the player is then within the splash range,
// recovers and waits out the cooldown. The agent is off during the jump.
#include "hunt/givers/states/GiverAttackPlayerState.h"

namespace zorez::givers {

class JumpPlayerPositionState : public GiverAttackPlayerState {
public:
    static constexpr float JumpPower = 2.f;

    JumpPlayerPositionState(std::shared_ptr<GiverController> unit, float jumpDuration, float splashRange)
        : GiverAttackPlayerState(std::move(unit)), _jumpDuration(jumpDuration), _splashRange(splashRange) {}

    void Start() override { View().SetEmotions(GiverEmotions::Angry); }
    void Stop() override;

protected:
    engine::Task<> AttackPlayer(engine::CancellationToken token) override;

private:
    void SetAgentEnabled(bool isEnabled);

    float _jumpDuration;
    float _splashRange;
};

}  // namespace zorez::givers
