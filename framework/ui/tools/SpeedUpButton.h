#pragma once
// Toggles the game between normal and double speed, storing the choice as the
// default game speed; its icons show which speed runs.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "framework/singletons/InitializationWaiter.h"

namespace zorez::ui::tools {

class SpeedUpButton : public engine::ComponentOf<SpeedUpButton, zorez::tools::InitializationWaiter> {
public:
    void SetIcons(engine::GameObject* speedOn, engine::GameObject* speedOff);
    void OnClick();
    // The double-speed icon above 1.5, the normal one below; neither at 1.5.
    void UpdateIcon(float speed);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Enabled() override;
    void Disabled() override;

private:
    engine::Ref<engine::GameObject> _speedOn;
    engine::Ref<engine::GameObject> _speedOff;
    engine::Ref<engine::Button> _button;
};

}  // namespace zorez::ui::tools
