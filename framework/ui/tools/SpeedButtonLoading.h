#pragma once
// The speed button of the loading screen: starts from the default game speed
// (1 without a data root), cycles through its speeds storing each as the
// default game speed, and sets the time scale at once only when asked to.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zorez::ui::tools {

class SpeedButtonLoading : public engine::ComponentOf<SpeedButtonLoading> {
public:
    void SetParts(std::vector<float> speeds, engine::Text* text, bool isSetSpeedNow);
    void OnClick();
    int currentSpeedIndex() const { return _currentSpeedIndex; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<float> _speed;
    engine::Ref<engine::Text> _text;
    int _currentSpeedIndex = 0;
    engine::Ref<engine::Button> _button;
    bool _isSetSpeedNow = false;
};

}  // namespace zorez::ui::tools
