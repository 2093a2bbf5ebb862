#pragma once
// The vibration switch: an on and an off button, only the one that would
// change the stored setting usable. Switching on gives one device vibration.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace zorez::ui::tools {

class VibrationSettings : public engine::ComponentOf<VibrationSettings> {
public:
    void SetButtons(engine::Button* onButton, engine::Button* offButton);
    void OnOnButtonClick();
    void OnOffButtonClick();
    // Plays the click, stores the setting and updates the buttons.
    void SetVibration(bool isVibration);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void UpdateButtons(bool isVibration);

    engine::Ref<engine::Button> _onButton;
    engine::Ref<engine::Button> _offButton;
};

}  // namespace zorez::ui::tools
