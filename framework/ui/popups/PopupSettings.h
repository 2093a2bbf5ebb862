#pragma once
// The settings popup: its close button and its overlay both close it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace zorez::ui::popups {

class PopupSettings : public engine::ComponentOf<PopupSettings> {
public:
    void SetButtons(engine::Button* closeButton, engine::Button* overlayButton);
    void Close();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _overlayButton;
};

}  // namespace zorez::ui::popups
