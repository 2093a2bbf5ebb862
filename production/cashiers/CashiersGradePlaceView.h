#pragma once
// The cashiers' grade place: a place view with the zone in which the
// cashiers' grade menu opens.
//
// Authored field, besides those of the place view: "_stopZoneView" (object path).
#include "engine/scene/Ref.h"
#include "hunt/units/IGetStopZone.h"
#include "hunt/views/player/StopZoneView.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::views::cashiers {

class CashiersGradePlaceView : public engine::ComponentOf<CashiersGradePlaceView, buildableplace::BaseLockedPlaceView>,
                               public interfaces::IGetStopZone {
public:
    player::StopZoneView* StopZoneView() const override { return _stopZoneView.get(); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<player::StopZoneView> _stopZoneView;
};

}  // namespace zorez::views::cashiers
