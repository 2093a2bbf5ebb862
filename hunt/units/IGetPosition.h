#pragma once
// Anything that stands somewhere in the world.
#include "engine/core/Vector3.h"

namespace zorez::interfaces {

class IGetPosition {
public:
    virtual ~IGetPosition() = default;
    virtual engine::Vector3 Position() const = 0;
};

}  // namespace zorez::interfaces
