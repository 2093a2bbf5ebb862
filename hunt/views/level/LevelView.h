#pragma once
// The island's registry of its scene views: the composition root reads it to
// hand each service its views, so no service looks scene objects up. Each
// subsystem adds its views here as a field, a read-only property of the same
// name and a line in Deserialize.
//
// Authored fields: "_uiContainer" (the HUD's UIContainer), "_lockedPlaceViews"
// with "_lockedPlaceViewsIds" (the place views and their PlaceId names).
#include "core/hud/UIContainer.h"
#include "core/saves/PlaceId.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::views::level {

class LevelView : public engine::ComponentOf<LevelView> {
public:
    hud::UIContainer* UIContainer() const { return _uiContainer.get(); }
    // The island's place views by place, in the authored order.
    engine::OrderedMap<places::PlaceId, buildableplace::ILockedPlaceView*> LockedPlaceViews() const;

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<hud::UIContainer> _uiContainer;
    engine::OrderedMap<places::PlaceId, engine::Ref<buildableplace::BaseLockedPlaceView>> _lockedPlaceViews;
};

}  // namespace zorez::views::level
