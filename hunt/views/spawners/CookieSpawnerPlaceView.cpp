/*
 * Adds the reference to the spawner to the fields that the base place view reads first.
 */
#include "hunt/views/spawners/CookieSpawnerPlaceView.h"

#include "engine/scene/SceneReader.h"

namespace zorez::views::spawners {

void CookieSpawnerPlaceView::Deserialize(engine::SceneReader& reader) {
    BaseLockedPlaceView::Deserialize(reader);
    reader.ComponentRef("_cookieSpawnerView", _cookieSpawnerView);
}

}  // namespace zorez::views::spawners
