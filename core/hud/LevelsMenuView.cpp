/*
 * Gives the islands menu logic access to its widgets without exposing how they are laid out.
 * Setters pass text and state on to the widgets and do nothing when one is absent, while the
 * button methods hand out click events for the caller to subscribe to.
 */
#include "core/hud/LevelsMenuView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void LevelsMenuView::SetParts(engine::Button* buyButton, const std::vector<engine::Button*>& closeButtons,
                              engine::Text* priceText) {
    _buyButton = engine::Ref<engine::Button>(buyButton);
    _closeButtons.assign(closeButtons.begin(), closeButtons.end());
    _priceText = engine::Ref<engine::Text>(priceText);
}

void LevelsMenuView::SetActive(bool active) {
    if (engine::GameObject* g = gameObject()) g->SetActive(active);
}

void LevelsMenuView::SetPriceText(const std::string& text) {
    if (engine::Text* t = _priceText.get()) t->SetText(text);
}

void LevelsMenuView::SetBuyButtonInteractable(bool interactable) {
    if (engine::Button* b = _buyButton.get()) b->SetInteractable(interactable);
}

engine::Event<>& LevelsMenuView::BuyButton() {
    engine::Button* b = _buyButton.get();
    // The caller receives a reference, so a missing button needs a real event in its place; a
    // member serves, as it lives as long as the view.
    return b != nullptr ? b->onClick() : _noButton;
}

// Absent buttons are left out, so positions here may differ from those in the scene's list. The
// pointers lead into the buttons themselves and must not be used after a button is destroyed.
std::vector<engine::Event<>*> LevelsMenuView::CloseButtons() {
    std::vector<engine::Event<>*> events;
    for (const auto& button : _closeButtons)
        if (engine::Button* b = button.get()) events.push_back(&b->onClick());
    return events;
}

std::vector<engine::Button*> LevelsMenuView::CloseButtonViews() const {
    std::vector<engine::Button*> buttons;
    for (const auto& button : _closeButtons)
        if (engine::Button* b = button.get()) buttons.push_back(b);
    return buttons;
}

void LevelsMenuView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_buyButton", _buyButton);
    // The list is sized with empty references first and its slots are filled by a callback, so a
    // slot can stay empty; the getters therefore test each entry.
    HudFields::ReadList(reader, "_closeButtons", _closeButtons);
    reader.ComponentRef("_priceText", _priceText);
}

}  // namespace zorez::views::hud
