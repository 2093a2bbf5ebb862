/*
 * Makes the shelf follow the state of its place. Each state change runs the base view's own change
 * first and then switches the shelf's object, on for the main view and off for the locked and
 * buyable states.
 */
#include "production/storages/StoragePlaceView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::storages {

void StoragePlaceView::SetLocked() {
    BaseLockedPlaceView::SetLocked();
    SetShelfActive(false);
}

void StoragePlaceView::SetBuyableState(bool isAnimate) {
    BaseLockedPlaceView::SetBuyableState(isAnimate);
    SetShelfActive(false);
}

void StoragePlaceView::SetMainView(bool isAnimate) {
    BaseLockedPlaceView::SetMainView(isAnimate);
    SetShelfActive(true);
}

void StoragePlaceView::SetShelfActive(bool isActive) {
    // A place with no shelf set still changes state; there is just nothing to switch.
    if (auto* shelf = _storageView.get()) shelf->gameObject()->SetActive(isActive);
}

void StoragePlaceView::OnCloned(const engine::CloneMap& map) {
    BaseLockedPlaceView::OnCloned(map);
    // Without this the clone would switch the original's shelf.
    _storageView = map.Remap(_storageView);
}

void StoragePlaceView::Deserialize(engine::SceneReader& reader) {
    BaseLockedPlaceView::Deserialize(reader);
    reader.ComponentRef("_storageView", _storageView);
}

}  // namespace zorez::views::storages
