#pragma once
// A unit that faces a direction.
#include "hunt/units/IGetPosition.h"

namespace zorez::interfaces {

class IGetDirection : public virtual IGetPosition {
public:
    virtual engine::Vector3 Direction() const = 0;
};

}  // namespace zorez::interfaces
