#pragma once
// Shows a health; its position is where damage directions point to.
#include <cstdint>

#include "engine/core/Vector3.h"

namespace zorez::health {

class IHealthView {
public:
    virtual ~IHealthView() = default;
    virtual void SetHealth(std::int32_t health, std::int32_t maxHealth, std::int32_t prevHealth) = 0;
    virtual engine::Vector3 Position() const = 0;
};

}  // namespace zorez::health
