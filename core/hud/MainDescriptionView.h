/*
 * Bundles the widgets of one description panel behind a single component. The references are
 * filled by SetParts or by Deserialize, and outside code then drives the level, price, slider and
 * upgrade button through the getters. The panel itself formats only the current and next value
 * texts and handles its own closing.
 */
#pragma once
// The description panel of a menu's main grade: values, the cost in its first
// and last currency, the upgrade button and the close buttons, which are wired
// only while the panel is open.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class MainDescriptionView : public engine::ComponentOf<MainDescriptionView> {
public:
    // Arguments for SetParts, given by name because many share a type and would be easy to swap in
    // a long parameter list. Pointers default to null, so a caller fills in only the parts it has;
    // the panel refers to them without owning them.
    struct Parts {
        engine::Text* currentValueText = nullptr;
        engine::Text* nextValueText = nullptr;
        engine::Text* levelText = nullptr;
        engine::Text* priceText = nullptr;
        engine::Slider* priceSlider = nullptr;
        engine::Text* currency1PriceText = nullptr;
        engine::Text* currency2PriceText = nullptr;
        engine::Button* upgradeButton = nullptr;
        std::vector<engine::Button*> closeButtons;
        std::string prefix;
        std::string sufix;
    };
    void SetParts(const Parts& parts);

    // This and the other widget getters return null when the part was not given or no longer
    // exists, so check the result on each use rather than storing it.
    engine::Text* LevelText() const { return _levelText.get(); }
    engine::Text* CurrentValueText() const { return _currentValueText.get(); }
    engine::Text* NextValueText() const { return _nextValueText.get(); }
    engine::Text* PriceText() const { return _priceText.get(); }
    engine::Slider* PriceSlider() const { return _priceSlider.get(); }
    engine::Text* Currency1PriceText() const { return _currency1PriceText.get(); }
    engine::Text* Currency2PriceText() const { return _currency2PriceText.get(); }
    engine::Button* UpgradeButton() const { return _upgradeButton.get(); }
    // The panel stores the two price colours but does not apply them; the code that writes the
    // price picks one.
    engine::Color DisabledPriceColor() const { return _disabledPriceColor; }
    engine::Color EnabledPriceColor() const { return _enabledPriceColor; }

    void ShowMenu();
    void HideMenu();
    void SetCurrentValueText(const std::string& value);
    // An empty value shows the localised maximum text, without prefix or suffix.
    void SetNextValueText(const std::string& value);

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::Text> _currentValueText;
    engine::Ref<engine::Text> _nextValueText;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Slider> _priceSlider;
    engine::Ref<engine::Text> _currency1PriceText;
    engine::Ref<engine::Text> _currency2PriceText;
    engine::Ref<engine::Button> _upgradeButton;
    // Entries may be empty, so test each one before use.
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    // Opaque red for the disabled price and opaque white for the enabled one, unless the scene
    // says otherwise.
    engine::Color _disabledPriceColor{1.f, 0.f, 0.f, 1.f};
    engine::Color _enabledPriceColor{1.f, 1.f, 1.f, 1.f};
    // Put before and after both value texts; while both are empty, a value is shown as it is.
    std::string _prefix;
    std::string _sufix;
};

}  // namespace zorez::views::hud
