#pragma once
// The island's desks as the cashiers service sees them: the hired cashiers'
// desks in hiring order, the player's desk with its zone, the cash pile and
// the cashiers' grade place.
#include <vector>

#include "hunt/units/IGetStopZone.h"
#include "production/cashiers/ICashierView.h"
#include "production/cashiers/IMoneyStorageView.h"

namespace zorez::player {
class IPlayerUnitView;
}
namespace zorez::views::buildableplace {
class ILockedPlaceView;
}

namespace zorez::production {

// The player's desk: it walks the player's character in and animates it.
class IPlayerCashierView : public virtual ICashierView {
public:
    virtual void SetPlayerView(player::IPlayerUnitView* playerUnitView) = 0;
};

class ICashiersPlacesView : public virtual interfaces::IGetStopZone {
public:
    virtual std::vector<ICashierView*> Cashiers() const = 0;
    virtual IPlayerCashierView* PlayerCashier() const = 0;
    virtual IMoneyStorageView* MoneyStorage() const = 0;
    virtual views::buildableplace::ILockedPlaceView* CashiersGradePlaceView() const = 0;
};

}  // namespace zorez::production
