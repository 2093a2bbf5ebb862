#pragma once
// One player parameter of the upgrade panel: its current value and icon.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class ParameterView : public engine::ComponentOf<ParameterView> {
public:
    void SetParameterParts(engine::Text* currentValueText, engine::Image* icon);
    engine::Text* CurrentValueText() const { return _currentValueText.get(); }
    engine::Image* Icon() const { return _icon.get(); }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Text> _currentValueText;
    engine::Ref<engine::Image> _icon;
};

}  // namespace zorez::views::hud
