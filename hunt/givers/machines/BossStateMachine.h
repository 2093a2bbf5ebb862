#pragma once
// Wanders its home area and, at a decision with the player within twice its
// home range and in sight, jumps (about one in two) or charges (about one in
// four); when hurt while not attacking it strikes back at once, a jump or a
// charge half and half. It never flees and ignores panic.
#include <memory>

#include "hunt/givers/GiverStateMachine.h"
#include "hunt/health/IDamageAble.h"

namespace zorez::givers {

class BossStateMachine : public GiverStateMachine {
public:
    static constexpr float RangeMultiplier = 2.f;

    BossStateMachine(std::shared_ptr<GiverController> controller, float jumpDuration, bool isRotateOnLineCast,
                     float splashRange);
    ~BossStateMachine() override { Unsubscribe(); }

    void Dispose() override;

private:
    void OnDamage(health::IDamageAble& damageAble);
    void Unsubscribe();
};

}  // namespace zorez::givers
