/*
 * Puts the islands menu button on the HUD and leads to the menu behind it. Init fills in the text
 * and icon and activates the view; afterwards the button container and the alert mark are switched
 * separately. The menu and the click event are handed out by reference, and only a missing menu is
 * an error.
 */
#include "core/hud/LevelsUIView.h"

#include <stdexcept>

#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::views::hud {

void LevelsUIView::SetParts(engine::GameObject* alert, hud::LevelsMenuView* levelsMenuView,
                            engine::GameObject* buttonContainer, engine::Button* menuButton, engine::Text* levelText,
                            engine::Image* levelIcon) {
    _alert = engine::Ref<engine::GameObject>(alert);
    _levelsMenuView = engine::Ref<hud::LevelsMenuView>(levelsMenuView);
    _buttonContainer = engine::Ref<engine::GameObject>(buttonContainer);
    _menuButton = engine::Ref<engine::Button>(menuButton);
    _levelText = engine::Ref<engine::Text>(levelText);
    _levelIcon = engine::Ref<engine::Image>(levelIcon);
}

levels::ILevelsMenuView& LevelsUIView::LevelsMenuView() {
    // The hud:: qualifier is needed because inside this class the plain name LevelsMenuView means
    // this method, not the type.
    hud::LevelsMenuView* menu = _levelsMenuView.get();
    if (menu == nullptr) throw std::logic_error("LevelsUIView has no LevelsMenuView.");
    return *menu;
}

engine::Event<>& LevelsUIView::MenuButton() {
    engine::Button* b = _menuButton.get();
    return b != nullptr ? b->onClick() : _noButton;
}

void LevelsUIView::Init(int nextLevelRewardMultiplier, const engine::SpritePtr& levelIcon) {
    // The multiplier is the localised text's only argument: a multiplier of 3 is passed as "3" and
    // the wording comes from the key.
    if (engine::Text* t = _levelText.get())
        t->SetText(localization::LocalizationManager::Localize(_localizationKey,
                                                               {std::to_string(nextLevelRewardMultiplier)}));
    if (engine::Image* i = _levelIcon.get()) i->SetSprite(levelIcon);
    if (engine::GameObject* g = gameObject()) g->SetActive(true);
}

void LevelsUIView::SetActive(bool active) {
    // Works on the button container, whereas Init activates the view's own object, so hiding the
    // button this way does not by itself disable the view.
    if (engine::GameObject* g = _buttonContainer.get()) g->SetActive(active);
}

// Only switches the alert object on or off; no tween is started here.
void LevelsUIView::AnimateButton(bool show) {
    if (engine::GameObject* g = _alert.get()) g->SetActive(show);
}

void LevelsUIView::OnDisable() {
    // Stops tweens aimed at the button's transform when the view is disabled. The match is by
    // target, so a tween registered under another object, even the button itself, is not covered.
    if (engine::Button* b = _menuButton.get()) engine::Tweens::KillTarget(b->transform());
}

void LevelsUIView::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_alert", [this](engine::GameObject* g) { _alert = engine::Ref<engine::GameObject>(g); });
    reader.ComponentRef("_levelsMenuView", _levelsMenuView);
    reader.ObjectRef("_buttonContainer",
                     [this](engine::GameObject* g) { _buttonContainer = engine::Ref<engine::GameObject>(g); });
    reader.ComponentRef("_menuButton", _menuButton);
    reader.ComponentRef("_levelText", _levelText);
    // The default key remains in use when the scene names none.
    _localizationKey = reader.String("_localizationKey", _localizationKey);
    reader.ComponentRef("_levelIcon", _levelIcon);
}

}  // namespace zorez::views::hud
