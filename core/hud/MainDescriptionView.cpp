/*
 * Shows and hides a grade's description panel and writes its two value texts, wrapped in a common
 * prefix and suffix. Showing the object leads to OnEnable, which attaches HideMenu to the close
 * buttons; closing leads to OnDisable, which detaches it. The remaining widgets are only bound
 * here, for other code to fill through the getters.
 */
#include "core/hud/MainDescriptionView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/UiFields.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::views::hud {

void MainDescriptionView::SetParts(const Parts& parts) {
    _currentValueText = engine::Ref<engine::Text>(parts.currentValueText);
    _nextValueText = engine::Ref<engine::Text>(parts.nextValueText);
    _levelText = engine::Ref<engine::Text>(parts.levelText);
    _priceText = engine::Ref<engine::Text>(parts.priceText);
    _priceSlider = engine::Ref<engine::Slider>(parts.priceSlider);
    _currency1PriceText = engine::Ref<engine::Text>(parts.currency1PriceText);
    _currency2PriceText = engine::Ref<engine::Text>(parts.currency2PriceText);
    _upgradeButton = engine::Ref<engine::Button>(parts.upgradeButton);
    // Replaces the list without touching click handlers. Those are attached in OnEnable to the
    // buttons listed at that moment, so set the parts while the panel is disabled.
    _closeButtons.assign(parts.closeButtons.begin(), parts.closeButtons.end());
    _prefix = parts.prefix;
    _sufix = parts.sufix;
}

void MainDescriptionView::ShowMenu() { gameObject()->SetActive(true); }

// Doubles as the click handler of the close buttons, so it has to keep a signature without
// parameters.
void MainDescriptionView::HideMenu() { gameObject()->SetActive(false); }

void MainDescriptionView::SetCurrentValueText(const std::string& value) {
    // With prefix "+" and suffix "%", the value "5" is shown as "+5%".
    if (engine::Text* t = _currentValueText.get()) t->SetText(_prefix + value + _sufix);
}

void MainDescriptionView::SetNextValueText(const std::string& value) {
    engine::Text* t = _nextValueText.get();
    if (t == nullptr) return;
    // An empty string is the caller's signal that there is no next value. A value of "0" is not
    // empty and is shown with prefix and suffix like any other.
    t->SetText(value.empty() ? localization::LocalizationManager::Localize("Menu.UI.Maximum")
                             : _prefix + value + _sufix);
}

void MainDescriptionView::OnEnable() {
    // Every Add here is matched by a Remove in OnDisable; without that, each reopening would
    // attach one more handler to the same button.
    for (const auto& button : _closeButtons)
        if (engine::Button* b = button.get()) b->onClick().Add(this, &MainDescriptionView::HideMenu);
}

void MainDescriptionView::OnDisable() {
    // Names the same object and method as the Add in OnEnable, since that pair identifies the
    // handler to remove.
    for (const auto& button : _closeButtons)
        if (engine::Button* b = button.get()) b->onClick().Remove(this, &MainDescriptionView::HideMenu);
}

void MainDescriptionView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_currentValueText", _currentValueText);
    reader.ComponentRef("_nextValueText", _nextValueText);
    reader.ComponentRef("_levelText", _levelText);
    reader.ComponentRef("_priceText", _priceText);
    reader.ComponentRef("_priceSlider", _priceSlider);
    reader.ComponentRef("_currency1PriceText", _currency1PriceText);
    reader.ComponentRef("_currency2PriceText", _currency2PriceText);
    reader.ComponentRef("_upgradeButton", _upgradeButton);
    HudFields::ReadList(reader, "_closeButtons", _closeButtons);
    // Both colours pass their current value as the fallback, so the member defaults hold when the
    // scene sets none.
    _disabledPriceColor = engine::UiFields::ColorOf(reader, "_disabledPriceColor", _disabledPriceColor);
    _enabledPriceColor = engine::UiFields::ColorOf(reader, "_enabledPriceColor", _enabledPriceColor);
    _prefix = reader.String("_prefix");
    _sufix = reader.String("_sufix");
}

}  // namespace zorez::views::hud
