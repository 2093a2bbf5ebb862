#pragma once
// The island's registry of its scene views: the composition root reads it to
// hand each service its views, so no service looks scene objects up. Each
// subsystem adds its views here as a field, a read-only property of the same
// name and a line in Deserialize.
//
// Authored fields: "_uiContainer" (the HUD's UIContainer); "_playerStopItems"
// with "_playerStopItemsIds" (StopItemId names), "_trees", "_sawPoints" (lists of
// object paths), "_cameraServiceView"; "_lockedPlaceViews" with
// "_lockedPlaceViewsIds" (the place views and their PlaceId names).
#include <vector>

#include "core/hud/UIContainer.h"
#include "core/saves/PlaceId.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/camera/CameraServiceView.h"
#include "hunt/stopitems/StopItemId.h"
#include "hunt/views/player/PlayerStopItemView.h"
#include "hunt/views/trees/SawPointView.h"
#include "hunt/views/trees/TreesView.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::views::level {

class LevelView : public engine::ComponentOf<LevelView> {
public:
    using StopItemViews = engine::OrderedMap<player_stop_items::StopItemId, engine::Ref<player::PlayerStopItemView>>;

    hud::UIContainer* UIContainer() const { return _uiContainer.get(); }
    const StopItemViews& PlayerStopItems() const { return _playerStopItems; }
    const std::vector<engine::Ref<trees::TreesView>>& Trees() const { return _trees; }
    const std::vector<engine::Ref<trees::SawPointView>>& SawPoints() const { return _sawPoints; }
    camera::CameraServiceView* CameraServiceView() const { return _cameraServiceView.get(); }
    // The island's place views by place, in the authored order.
    engine::OrderedMap<places::PlaceId, buildableplace::ILockedPlaceView*> LockedPlaceViews() const;

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<hud::UIContainer> _uiContainer;
    StopItemViews _playerStopItems;
    std::vector<engine::Ref<trees::TreesView>> _trees;
    std::vector<engine::Ref<trees::SawPointView>> _sawPoints;
    engine::Ref<camera::CameraServiceView> _cameraServiceView;
    engine::OrderedMap<places::PlaceId, engine::Ref<buildableplace::BaseLockedPlaceView>> _lockedPlaceViews;
};

}  // namespace zorez::views::level
