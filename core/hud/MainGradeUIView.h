#pragma once
// The main grade row of a grade menu: level, value, price with its progress
// slider, and the button that opens the description panel.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class MainGradeUIView : public engine::ComponentOf<MainGradeUIView> {
public:
    struct Parts {
        engine::Text* levelText = nullptr;
        engine::Text* currentValueText = nullptr;
        engine::Text* priceText = nullptr;
        engine::Slider* progressSlider = nullptr;
        engine::Button* upgradeButton = nullptr;
        std::string prefix;
        std::string sufix;
    };
    void SetParts(const Parts& parts);

    engine::Text* LevelText() const { return _levelText.get(); }
    engine::Text* PriceText() const { return _priceText.get(); }
    engine::Slider* ProgressSlider() const { return _progressSlider.get(); }
    engine::Button* UpgradeButton() const { return _upgradeButton.get(); }

    // The prefix, the value, then the suffix.
    void SetCurrentValueText(const std::string& value);

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _currentValueText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Button> _upgradeButton;
    std::string _prefix;
    std::string _sufix;
};

}  // namespace zorez::views::hud
