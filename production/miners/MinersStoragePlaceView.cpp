/*
 * Reads the place's link to the storage view from the scene and keeps it right in copies.
 */
#include "production/miners/MinersStoragePlaceView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::production {

void MinersStoragePlaceView::Deserialize(engine::SceneReader& reader) {
    BaseLockedPlaceView::Deserialize(reader);
    reader.ComponentRef("_minersStorageView", _minersStorageView);
}

void MinersStoragePlaceView::OnCloned(const engine::CloneMap& map) {
    BaseLockedPlaceView::OnCloned(map);
    // Points the copy at its own storage view instead of the source's; the base class remaps its
    // references first.
    _minersStorageView = map.Remap(_minersStorageView);
}

}  // namespace zorez::production
