/*
 * Gathers the references to the island's desks and their surroundings, loads them from the scene
 * and remaps them for a clone.
 */
#include "production/cashiers/CashiersPlacesView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::cashiers {

// Unset desks are skipped, so callers get no null entries but indexes can shift: an authored list
// of A, unset, C returns A at 0 and C at 1. The pointers are not owned by the caller.
std::vector<production::ICashierView*> CashiersPlacesView::Cashiers() const {
    std::vector<production::ICashierView*> desks;
    for (const auto& desk : _cashiers)
        if (CashierView* view = desk.get()) desks.push_back(view);
    return desks;
}

void CashiersPlacesView::OnCloned(const engine::CloneMap& map) {
    for (auto& desk : _cashiers) desk = map.Remap(desk);
    _playerCashier = map.Remap(_playerCashier);
    _stopZoneView = map.Remap(_stopZoneView);
    _moneyStorage = map.Remap(_moneyStorage);
    _cashiersGradePlaceView = map.Remap(_cashiersGradePlaceView);
}

void CashiersPlacesView::Deserialize(engine::SceneReader& reader) {
    hud::HudFields::ReadList(reader, "_cashiers", _cashiers);
    reader.ComponentRef("_playerCashier", _playerCashier);
    reader.ComponentRef("_stopZoneView", _stopZoneView);
    reader.ComponentRef("_moneyStorage", _moneyStorage);
    reader.ComponentRef("_cashiersGradePlaceView", _cashiersGradePlaceView);
}

}  // namespace zorez::views::cashiers
