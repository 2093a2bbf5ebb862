/*
 * Carries the stop zone reference through loading and cloning, in both cases after the base place
 * view has handled its own fields.
 */
#include "production/cashiers/CashiersGradePlaceView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::cashiers {

void CashiersGradePlaceView::OnCloned(const engine::CloneMap& map) {
    BaseLockedPlaceView::OnCloned(map);
    _stopZoneView = map.Remap(_stopZoneView);
}

void CashiersGradePlaceView::Deserialize(engine::SceneReader& reader) {
    BaseLockedPlaceView::Deserialize(reader);
    reader.ComponentRef("_stopZoneView", _stopZoneView);
}

}  // namespace zorez::views::cashiers
