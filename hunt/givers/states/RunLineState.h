#pragma once
// The straight charge: a wind-up with a warning line, then a run along the
// facing at RunSpeed for the run time that stops at its first hit, and the
// cooldown. The agent's avoidance priority is 5 while the state runs.
#include "hunt/givers/states/GiverAttackPlayerState.h"

namespace zorez::givers {

class RunLineState : public GiverAttackPlayerState {
public:
    static constexpr int ChargeAvoidancePriority = 5;

    RunLineState(std::shared_ptr<GiverController> unit, bool isRotateOnAttackCast, float runTime)
        : GiverAttackPlayerState(std::move(unit)),
          _isRotateOnAttackCast(isRotateOnAttackCast),
          _runTime(runTime) {}

    void Start() override;
    // Logs a failure other than cancellation before passing it on.
    engine::Task<> Execute(engine::CancellationToken cancellationToken) override;
    void Stop() override;

protected:
    engine::Task<> AttackPlayer(engine::CancellationToken token) override;

private:
    bool _isRotateOnAttackCast;
    float _runTime;
    std::int32_t _defaultAvoidancePriority = 0;
};

}  // namespace zorez::givers
