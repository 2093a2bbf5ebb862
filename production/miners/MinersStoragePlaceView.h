#pragma once
// The place of the miners and their storage on the island.
//
// Authored field, besides those of the place view: "_minersStorageView" (object path).
#include "engine/scene/Ref.h"
#include "production/miners/MinersStorageView.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::production {

class MinersStoragePlaceView
    : public engine::ComponentOf<MinersStoragePlaceView, views::buildableplace::BaseLockedPlaceView> {
public:
    production::MinersStorageView* MinersStorageView() const { return _minersStorageView.get(); }
    void SetMinersStorageView(production::MinersStorageView* view) { _minersStorageView = view; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<production::MinersStorageView> _minersStorageView;
};

}  // namespace zorez::production
