#pragma once
// What givers attack: a position and a health to hit.
#include "hunt/units/IGetPosition.h"

namespace zorez::health {
class IDamageAble;
}

namespace zorez::interfaces {

class IAttackAble : public virtual IGetPosition {
public:
    virtual health::IDamageAble& HealthController() = 0;
};

}  // namespace zorez::interfaces
