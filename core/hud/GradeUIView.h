/*
 * Gives a controller access to the widgets of one grade row and to its two price colours. The row
 * holds no grade data and applies no colour itself: whoever fills it reads a colour here and sets
 * it on the price text.
 */
#pragma once
// One single-currency grade row of a grade menu: its texts, upgrade button and
// the price colours. The row's controller fills it.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class GradeUIView : public engine::ComponentOf<GradeUIView> {
public:
    // Raw pointers are used only to hand the widgets over; the row keeps them as refs.
    struct Parts {
        engine::Text* currentOptionalValueText = nullptr;
        engine::Text* currentValueText = nullptr;
        engine::Text* levelText = nullptr;
        engine::Text* nextValueText = nullptr;
        engine::Text* priceText = nullptr;
        engine::Button* upgradeButton = nullptr;
    };
    void SetParts(const Parts& parts);

    // The widget getters return null for a part that was never set, so callers need to check
    // before use.
    engine::Text* LevelText() const { return _levelText.get(); }
    engine::Text* CurrentValueText() const { return _currentValueText.get(); }
    engine::Text* NextValueText() const { return _nextValueText.get(); }
    engine::Text* PriceText() const { return _priceText.get(); }
    engine::Button* UpgradeButton() const { return _upgradeButton.get(); }
    engine::Color DisabledPriceColor() const { return _disabledPriceColor; }
    engine::Color EnabledPriceColor() const { return _enabledPriceColor; }
    engine::Text* CurrentOptionalValueText() const { return _currentOptionalValueText.get(); }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::Text> _currentOptionalValueText;
    engine::Ref<engine::Text> _currentValueText;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _nextValueText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Button> _upgradeButton;
    // Red while the price is disabled and white while it is enabled, both opaque, unless the scene
    // data says otherwise.
    engine::Color _disabledPriceColor{1.f, 0.f, 0.f, 1.f};
    engine::Color _enabledPriceColor{1.f, 1.f, 1.f, 1.f};
};

}  // namespace zorez::views::hud
