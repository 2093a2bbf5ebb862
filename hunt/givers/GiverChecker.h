#pragma once
// The range scan for live givers near a unit.
#include "hunt/givers/GiverController.h"
#include "hunt/weapons/UnitsChecker.h"

namespace zorez::givers {

class GiverChecker : public weapons::UnitsChecker<GiverController> {
public:
    using UnitsChecker::UnitsChecker;
};

}  // namespace zorez::givers
