/*
 * Adds a second value text and a name text to the parameter view's own, and runs the base class
 * step first when loading and cloning.
 */
#include "core/hud/NextParameterView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void NextParameterView::SetNextParts(engine::Text* nextValueText, engine::Text* parameterNameText) {
    _nextValueText = engine::Ref<engine::Text>(nextValueText);
    _parameterNameText = engine::Ref<engine::Text>(parameterNameText);
}

void NextParameterView::Deserialize(engine::SceneReader& reader) {
    ParameterView::Deserialize(reader);
    reader.ComponentRef("_nextValueText", _nextValueText);
    reader.ComponentRef("_parameterNameText", _parameterNameText);
}

// The base call remaps the inherited value text and icon, which this class cannot reach itself.
void NextParameterView::OnCloned(const engine::CloneMap& map) {
    ParameterView::OnCloned(map);
    _nextValueText = map.Remap(_nextValueText);
    _parameterNameText = map.Remap(_parameterNameText);
}

}  // namespace zorez::views::hud
