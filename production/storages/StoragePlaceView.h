#pragma once
// A storage's place on the island, with its shelf, which stands only while
// the place shows its building.
//
// Authored field, besides those of the place view: "_storageView" (a StorageView's object).
#include "engine/scene/Ref.h"
#include "production/storages/StorageView.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::views::storages {

class StoragePlaceView : public engine::ComponentOf<StoragePlaceView, buildableplace::BaseLockedPlaceView> {
public:
    storages::StorageView* StorageView() const { return _storageView.get(); }
    void SetStorageView(storages::StorageView* view) { _storageView = view; }

    void SetLocked() override;
    void SetBuyableState(bool isAnimate) override;
    void SetMainView(bool isAnimate) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    void SetShelfActive(bool isActive);

    engine::Ref<storages::StorageView> _storageView;
};

}  // namespace zorez::views::storages
