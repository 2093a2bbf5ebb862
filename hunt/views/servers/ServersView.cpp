/*
 * Gives the workers' corner a position and reads its two references, which a clone must redirect
 * to its own copies.
 */
#include "hunt/views/servers/ServersView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::servers {

engine::Vector3 ServersView::Position() const {
    // Without an authored spawn point the view's own transform serves, so a position is available
    // either way.
    const engine::Transform* point = _spawnPoint ? _spawnPoint.get() : transform();
    return point->position();
}

void ServersView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_stopZoneView", _stopZoneView);
    reader.ObjectRef("_spawnPoint", [this](engine::GameObject* g) { _spawnPoint = g->transform(); });
}

void ServersView::OnCloned(const engine::CloneMap& map) {
    _stopZoneView = map.Remap(_stopZoneView);
    _spawnPoint = map.Remap(_spawnPoint);
}

}  // namespace zorez::views::servers
