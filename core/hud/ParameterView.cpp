/*
 * Holds a value text and an icon that are set directly or read from the scene, and carried over to
 * clones through the clone map.
 */
#include "core/hud/ParameterView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void ParameterView::SetParameterParts(engine::Text* currentValueText, engine::Image* icon) {
    _currentValueText = engine::Ref<engine::Text>(currentValueText);
    _icon = engine::Ref<engine::Image>(icon);
}

void ParameterView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_currentValueText", _currentValueText);
    reader.ComponentRef("_icon", _icon);
}

// Derived views call this before remapping their own references.
void ParameterView::OnCloned(const engine::CloneMap& map) {
    _currentValueText = map.Remap(_currentValueText);
    _icon = map.Remap(_icon);
}

}  // namespace zorez::views::hud
