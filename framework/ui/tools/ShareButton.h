#pragma once
// The share button: it listens to its presses while enabled, and a press does nothing yet.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace zorez::ui::tools {

class ShareButton : public engine::ComponentOf<ShareButton> {
public:
    void SetButton(engine::Button* button) { _button = engine::Ref<engine::Button>(button); }
    void OnClick() {}

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace zorez::ui::tools
