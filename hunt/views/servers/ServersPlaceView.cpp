/*
 * Adds the reference to the workers' corner to what the base place view reads from the scene.
 */
#include "hunt/views/servers/ServersPlaceView.h"

#include "engine/scene/SceneReader.h"

namespace zorez::views::servers {

void ServersPlaceView::Deserialize(engine::SceneReader& reader) {
    BaseLockedPlaceView::Deserialize(reader);
    reader.ComponentRef("_serversView", _serversView);
}

}  // namespace zorez::views::servers
