#pragma once
// A converter's place on the island, with its machine once bought.
//
// Authored field, besides those of the place view: "_converterView" (object path).
#include "engine/scene/Ref.h"
#include "production/converters/ConverterView.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::production {

class ConverterPlaceView : public engine::ComponentOf<ConverterPlaceView, views::buildableplace::BaseLockedPlaceView> {
public:
    production::ConverterView* ConverterView() const { return _converterView.get(); }
    void SetConverterView(production::ConverterView* view) { _converterView = view; }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<production::ConverterView> _converterView;
};

}  // namespace zorez::production
