/*
 * Binds the widgets of a main grade's view, either from code through SetParts or from the scene
 * through Deserialize, and writes the current value text between a fixed prefix and suffix.
 */
#include "core/hud/MainGradeUIView.h"

#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void MainGradeUIView::SetParts(const Parts& parts) {
    _levelText = engine::Ref<engine::Text>(parts.levelText);
    _currentValueText = engine::Ref<engine::Text>(parts.currentValueText);
    _priceText = engine::Ref<engine::Text>(parts.priceText);
    _progressSlider = engine::Ref<engine::Slider>(parts.progressSlider);
    _upgradeButton = engine::Ref<engine::Button>(parts.upgradeButton);
    _prefix = parts.prefix;
    _sufix = parts.sufix;
}

void MainGradeUIView::SetCurrentValueText(const std::string& value) {
    // With prefix "x" and an empty suffix, the value "2" becomes "x2". The prefix and suffix are
    // read at this moment, so changing them later does not update text already shown.
    if (engine::Text* t = _currentValueText.get()) t->SetText(_prefix + value + _sufix);
}

void MainGradeUIView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_levelText", _levelText);
    reader.ComponentRef("_currentValueText", _currentValueText);
    reader.ComponentRef("_priceText", _priceText);
    reader.ComponentRef("_progressSlider", _progressSlider);
    reader.ComponentRef("_upgradeButton", _upgradeButton);
    _prefix = reader.String("_prefix");
    _sufix = reader.String("_sufix");
}

}  // namespace zorez::views::hud
