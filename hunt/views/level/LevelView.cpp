/*
 * Fills the level's registry from the authored scene fields and hands the place views out through
 * their interface. Deserialize has to run before the getters give anything useful; until then the
 * references are empty and the maps and lists have no entries.
 */
#include "hunt/views/level/LevelView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::level {

engine::OrderedMap<places::PlaceId, buildableplace::ILockedPlaceView*> LevelView::LockedPlaceViews() const {
    engine::OrderedMap<places::PlaceId, buildableplace::ILockedPlaceView*> views;
    // A place whose reference is empty is left out, so a lookup by id can miss. The map is built
    // anew on each call and holds plain pointers, which do not notice a view destroyed later.
    for (const auto& [id, view] : _lockedPlaceViews)
        if (auto* v = view.get())
            views.Set(id, v);
    return views;
}

void LevelView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_uiContainer", _uiContainer);
    hud::HudFields::ReadMap(reader, "_playerStopItems", 0,
                            static_cast<int>(player_stop_items::StopItemId::ChainSaw), _playerStopItems);
    hud::HudFields::ReadList(reader, "_trees", _trees);
    hud::HudFields::ReadList(reader, "_sawPoints", _sawPoints);
    reader.ComponentRef("_playerView", _playerView);
    reader.ComponentRef("_cameraServiceView", _cameraServiceView);
    hud::HudFields::ReadMap(reader, "_giversSpawnPoints", 0, static_cast<int>(zorez::givers::GiverId::Cookie),
                            _giversSpawnPoints);
    reader.ComponentRef("_serversPlaceView", _serversPlaceView);
    reader.ComponentRef("_cookieSpawnerPlaceView", _cookieSpawnerPlaceView);
    reader.ComponentRef("_cashiers", _cashiers);
    reader.ComponentRef("_clientSpawnPointsView", _clientSpawnPointsView);
    hud::HudFields::ReadMap(reader, "_lockedPlaceViews", 0, 400, _lockedPlaceViews);
}

}  // namespace zorez::views::level
