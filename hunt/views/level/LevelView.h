#pragma once
// The island's registry of its scene views: the composition root reads it to
// hand each service its views, so no service looks scene objects up. Each
// subsystem adds its views here as a field, a read-only property of the same
// name and a line in Deserialize.
//
// Authored fields: "_uiContainer" (the HUD's UIContainer).
#include "core/hud/UIContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::views::level {

class LevelView : public engine::ComponentOf<LevelView> {
public:
    hud::UIContainer* UIContainer() const { return _uiContainer.get(); }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<hud::UIContainer> _uiContainer;
};

}  // namespace zorez::views::level
