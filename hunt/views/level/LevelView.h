#pragma once
// The island's registry of its scene views: the composition root reads it to
// hand each service its views, so no service looks scene objects up. Each
// subsystem adds its views here as a field, a read-only property of the same
// name and a line in Deserialize.
//
// Authored fields: "_uiContainer" (the HUD's UIContainer); "_playerStopItems"
// with "_playerStopItemsIds" (StopItemId names), "_trees", "_sawPoints" (lists of
// object paths), "_playerView", "_cameraServiceView"; "_lockedPlaceViews" with
// "_lockedPlaceViewsIds" (the place views and their PlaceId names);
// "_giversSpawnPoints" with "_giversSpawnPointsIds" (GiverId names),
// "_serversPlaceView", "_cookieSpawnerPlaceView", "_cashiers" (the CashiersPlacesView),
// "_clientSpawnPointsView".
#include <vector>

#include "core/hud/UIContainer.h"
#include "core/saves/GiverId.h"
#include "core/saves/PlaceId.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/camera/CameraServiceView.h"
#include "hunt/givers/SpawnPoint.h"
#include "hunt/stopitems/StopItemId.h"
#include "hunt/views/player/PlayerStopItemView.h"
#include "hunt/views/servers/ServersPlaceView.h"
#include "hunt/views/spawners/CookieSpawnerPlaceView.h"
#include "hunt/views/trees/SawPointView.h"
#include "hunt/views/trees/TreesView.h"
#include "hunt/views/units/PlayerUnitView.h"
#include "production/cashiers/CashiersPlacesView.h"
#include "production/clients/ClientSpawnPointsView.h"
#include "core/saves/PlaceId.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::views::level {

class LevelView : public engine::ComponentOf<LevelView> {
public:
    using StopItemViews =
        engine::OrderedMap<player_stop_items::StopItemId, engine::Ref<player::PlayerStopItemView>>;

    hud::UIContainer* UIContainer() const { return _uiContainer.get(); }
    const StopItemViews& PlayerStopItems() const { return _playerStopItems; }
    units::PlayerUnitView* PlayerView() const { return _playerView.get(); }
    const std::vector<engine::Ref<trees::TreesView>>& Trees() const { return _trees; }
    const std::vector<engine::Ref<trees::SawPointView>>& SawPoints() const { return _sawPoints; }
    camera::CameraServiceView* CameraServiceView() const { return _cameraServiceView.get(); }
    const engine::OrderedMap<zorez::givers::GiverId, engine::Ref<zorez::givers::SpawnPoint>>&
    GiversSpawnPoints() const {
        return _giversSpawnPoints;
    }
    servers::ServersPlaceView* ServersPlaceView() const { return _serversPlaceView.get(); }
    spawners::CookieSpawnerPlaceView* CookieSpawnerPlaceView() const { return _cookieSpawnerPlaceView.get(); }
    cashiers::CashiersPlacesView* Cashiers() const { return _cashiers.get(); }
    clients::ClientSpawnPointsView* ClientSpawnPointsView() const { return _clientSpawnPointsView.get(); }
    // The island's place views by place, in the authored order.
    engine::OrderedMap<places::PlaceId, buildableplace::ILockedPlaceView*> LockedPlaceViews() const;

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<hud::UIContainer> _uiContainer;
    StopItemViews _playerStopItems;
    engine::Ref<units::PlayerUnitView> _playerView;
    std::vector<engine::Ref<trees::TreesView>> _trees;
    std::vector<engine::Ref<trees::SawPointView>> _sawPoints;
    engine::Ref<camera::CameraServiceView> _cameraServiceView;
    engine::OrderedMap<zorez::givers::GiverId, engine::Ref<zorez::givers::SpawnPoint>> _giversSpawnPoints;
    engine::Ref<servers::ServersPlaceView> _serversPlaceView;
    engine::Ref<spawners::CookieSpawnerPlaceView> _cookieSpawnerPlaceView;
    engine::Ref<cashiers::CashiersPlacesView> _cashiers;
    engine::Ref<clients::ClientSpawnPointsView> _clientSpawnPointsView;
    engine::OrderedMap<places::PlaceId, engine::Ref<buildableplace::BaseLockedPlaceView>> _lockedPlaceViews;
};

}  // namespace zorez::views::level
