#pragma once
// A unit or marker with a radius around its position, in world units.
#include "hunt/units/IGetPosition.h"

namespace zorez::interfaces {

class IGetRange : public virtual IGetPosition {
public:
    virtual float Range() const = 0;
};

}  // namespace zorez::interfaces
