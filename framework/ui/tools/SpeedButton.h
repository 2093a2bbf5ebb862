#pragma once
// Cycles the game's time scale through a list of speeds; the label shows the
// speed ("X1" when it appears, "x2" after a click). The default game speed is
// left alone.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/singletons/InitializationWaiter.h"

namespace zorez::ui::tools {

class SpeedButton : public engine::ComponentOf<SpeedButton, zorez::tools::InitializationWaiter> {
public:
    void SetParts(std::vector<float> speeds, engine::Text* text);
    void OnClick();
    int currentSpeedIndex() const { return _currentSpeedIndex; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Enabled() override;
    void Disabled() override;

private:
    std::vector<float> _speed;
    engine::Ref<engine::Text> _text;
    int _currentSpeedIndex = 0;
    engine::Ref<engine::Button> _button;
};

}  // namespace zorez::ui::tools
