#pragma once
// The health view of units without a bar (trees): shows nothing and stands at
// the world origin, so damage directions point from the attacker toward it.
#include "hunt/health/IHealthView.h"

namespace zorez::views::health {

class HidenHealthView : public zorez::health::IHealthView {
public:
    void SetHealth(std::int32_t, std::int32_t, std::int32_t) override {}
    engine::Vector3 Position() const override { return engine::Vector3::Zero(); }
};

}  // namespace zorez::views::health
