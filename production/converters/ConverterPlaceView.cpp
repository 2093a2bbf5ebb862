/*
 * Carries the place's link to its machine through scene loading and cloning, after the base class
 * has handled its own fields.
 */
#include "production/converters/ConverterPlaceView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::production {

void ConverterPlaceView::OnCloned(const engine::CloneMap& map) {
    BaseLockedPlaceView::OnCloned(map);
    // Points a cloned place at its own machine instead of the source's.
    _converterView = map.Remap(_converterView);
}

void ConverterPlaceView::Deserialize(engine::SceneReader& reader) {
    BaseLockedPlaceView::Deserialize(reader);
    reader.ComponentRef("_converterView", _converterView);
}

}  // namespace zorez::production
