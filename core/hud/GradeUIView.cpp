/*
 * Fills a grade row's refs either from code through SetParts or from scene data through
 * Deserialize.
 */
#include "core/hud/GradeUIView.h"

#include "engine/scene/SceneReader.h"
#include "engine/ui/UiFields.h"

namespace zorez::views::hud {

// Replaces all six refs at once: a part left out of the struct is null and clears the ref held
// before. The price colours are not touched.
void GradeUIView::SetParts(const Parts& parts) {
    _currentOptionalValueText = engine::Ref<engine::Text>(parts.currentOptionalValueText);
    _currentValueText = engine::Ref<engine::Text>(parts.currentValueText);
    _levelText = engine::Ref<engine::Text>(parts.levelText);
    _nextValueText = engine::Ref<engine::Text>(parts.nextValueText);
    _priceText = engine::Ref<engine::Text>(parts.priceText);
    _upgradeButton = engine::Ref<engine::Button>(parts.upgradeButton);
}

void GradeUIView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_currentOptionalValueText", _currentOptionalValueText);
    reader.ComponentRef("_currentValueText", _currentValueText);
    reader.ComponentRef("_levelText", _levelText);
    reader.ComponentRef("_nextValueText", _nextValueText);
    reader.ComponentRef("_priceText", _priceText);
    reader.ComponentRef("_upgradeButton", _upgradeButton);
    // The current colour is passed along as the fallback, so a row without an authored colour
    // keeps the default from the class.
    _disabledPriceColor = engine::UiFields::ColorOf(reader, "_disabledPriceColor", _disabledPriceColor);
    _enabledPriceColor = engine::UiFields::ColorOf(reader, "_enabledPriceColor", _enabledPriceColor);
}

}  // namespace zorez::views::hud
