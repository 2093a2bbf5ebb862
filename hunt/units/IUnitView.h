#pragma once
// The view of a unit: where it stands, where it faces, and its death.
#include "hunt/units/IGetDirection.h"
#include "hunt/units/IOnEventDeath.h"

namespace zorez::interfaces {

class IUnitView : public virtual IGetDirection, public virtual IOnEventDeath {};

}  // namespace zorez::interfaces
