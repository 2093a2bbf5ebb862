#pragma once
// The island's desks: the hired cashiers' desks in hiring order, the player's
// desk with its zone, the cash pile and the cashiers' grade place.
//
// Authored fields: "_cashiers" (object paths of CashierView or CashierViewCat
// desks), "_playerCashier", "_stopZoneView", "_moneyStorage",
// "_cashiersGradePlaceView" (object paths).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/views/player/StopZoneView.h"
#include "production/cashiers/CashierView.h"
#include "production/cashiers/CashiersGradePlaceView.h"
#include "production/cashiers/ICashiersPlacesView.h"
#include "production/cashiers/MoneyStorageView.h"
#include "production/cashiers/PlayerCashierView.h"

namespace zorez::views::cashiers {

class CashiersPlacesView : public engine::ComponentOf<CashiersPlacesView>, public production::ICashiersPlacesView {
public:
    std::vector<production::ICashierView*> Cashiers() const override;
    cashiers::PlayerCashierView* PlayerCashier() const override { return _playerCashier.get(); }
    player::StopZoneView* StopZoneView() const override { return _stopZoneView.get(); }
    cashiers::MoneyStorageView* MoneyStorage() const override { return _moneyStorage.get(); }
    cashiers::CashiersGradePlaceView* CashiersGradePlaceView() const override { return _cashiersGradePlaceView.get(); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    std::vector<engine::Ref<CashierView>> _cashiers;
    engine::Ref<cashiers::PlayerCashierView> _playerCashier;
    engine::Ref<player::StopZoneView> _stopZoneView;
    engine::Ref<cashiers::MoneyStorageView> _moneyStorage;
    engine::Ref<cashiers::CashiersGradePlaceView> _cashiersGradePlaceView;
};

}  // namespace zorez::views::cashiers
