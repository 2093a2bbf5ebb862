#pragma once
// The parameter the next player upgrade raises: its name and the value after it.
#include "core/hud/ParameterView.h"

namespace zorez::views::hud {

class NextParameterView : public engine::ComponentOf<NextParameterView, ParameterView> {
public:
    void SetNextParts(engine::Text* nextValueText, engine::Text* parameterNameText);
    engine::Text* NextValueText() const { return _nextValueText.get(); }
    engine::Text* ParameterNameText() const { return _parameterNameText.get(); }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Text> _nextValueText;
    engine::Ref<engine::Text> _parameterNameText;
};

}  // namespace zorez::views::hud
