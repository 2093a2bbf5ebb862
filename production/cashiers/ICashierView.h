#pragma once
// A cashier desk's scene side: Position is where the first client of the line
// stands, Direction points along the line.
#include "hunt/units/IGetDirection.h"

namespace zorez::production {

class ICashierView : public virtual interfaces::IGetDirection {
public:
    virtual void ActivateCashier(bool active) = 0;
    virtual void OnSellFinish() = 0;
    virtual void OnSellStart() = 0;
};

}  // namespace zorez::production
