#pragma once
// One reward line of a popup: the amount of one currency.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class RewardUIView : public engine::ComponentOf<RewardUIView> {
public:
    void SetCountText(engine::Text* text) { _countText = engine::Ref<engine::Text>(text); }
    void SetActive(bool active);
    void SetText(const std::string& text);

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::Text> _countText;
};

}  // namespace zorez::views::hud
