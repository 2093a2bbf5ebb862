#pragma once
// One row of the cheats panel: the action's name and a button that runs it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/cheats/CheatActionDescription.h"

namespace zorez::cheats {

class CheatElementBehaviour : public engine::ComponentOf<CheatElementBehaviour> {
public:
    void SetParts(engine::Text* text, engine::Button* button);
    void Setup(const CheatActionDescription& description);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _button;
};

}  // namespace zorez::cheats
