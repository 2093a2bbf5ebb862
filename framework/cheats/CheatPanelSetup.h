#pragma once
// Hands the cheats registry its panel and row template when its object starts.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/cheats/CheatElementBehaviour.h"

namespace zorez::cheats {

class CheatPanelSetup : public engine::ComponentOf<CheatPanelSetup> {
public:
    void SetPanel(engine::Transform* container, CheatElementBehaviour* rowTemplate);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Transform> _container;
    engine::Ref<CheatElementBehaviour> _template;
};

}  // namespace zorez::cheats
