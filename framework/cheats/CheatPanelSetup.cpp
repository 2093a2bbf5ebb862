/*
 * Carries the panel and the row template from the scene to the cheats registry. SetPanel or
 * Deserialize fills the references and Start hands them over, so they must be set before Start.
 */
#include "framework/cheats/CheatPanelSetup.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/cheats/CheatManager.h"

namespace zorez::cheats {

void CheatPanelSetup::SetPanel(engine::Transform* container, CheatElementBehaviour* rowTemplate) {
    _container = engine::Ref<engine::Transform>(container);
    _template = engine::Ref<CheatElementBehaviour>(rowTemplate);
}

void CheatPanelSetup::Start() {
    CheatManager::Initialize(_container.get(), _template.get());
}

void CheatPanelSetup::Deserialize(engine::SceneReader& reader) {
    // The scene data names an object here, and the transform is taken from it.
    reader.ObjectRef("_container", [this](engine::GameObject* g) {
        _container = engine::Ref<engine::Transform>(g->transform());
    });
    reader.ComponentRef("_template", _template);
}

void CheatPanelSetup::OnCloned(const engine::CloneMap& map) {
    _container = map.Remap(_container);
    _template = map.Remap(_template);
}

}  // namespace zorez::cheats
