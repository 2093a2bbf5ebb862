/*
 * Shows and hides the quest list panel and writes its progress figures. Show and HideMenu switch
 * the menu object and then announce it, with HideMenu also serving as the listener on each close
 * button while the component is enabled. Awake hides the menu silently. The rows themselves are
 * just stored and handed out; their content is set by whoever calls Views.
 */
#include "core/hud/quests/QuestsUIMenuView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::quests {

void QuestsUIMenuView::SetParts(const Parts& parts) {
    // The close buttons are about to be replaced, so HideMenu is removed from the old list first;
    // the call at the end adds it to the new one.
    if (isActiveAndEnabled()) OnDisable();
    _views.assign(parts.views.begin(), parts.views.end());
    _currentQuestsProgressText = engine::Ref<engine::Text>(parts.currentQuestsProgressText);
    _globalQuestsProgressText = engine::Ref<engine::Text>(parts.globalQuestsProgressText);
    _slider = engine::Ref<engine::Slider>(parts.slider);
    _rewardView = engine::Ref<quests::RewardView>(parts.rewardView);
    _menu = engine::Ref<engine::GameObject>(parts.menu);
    _closeButtons.assign(parts.closeButtons.begin(), parts.closeButtons.end());
    _getRewardButton = engine::Ref<engine::Button>(parts.getRewardButton);
    if (isActiveAndEnabled()) OnEnable();
}

// Keeps a null entry for a missing row instead of dropping it, so that an index here matches the
// same index in the stored list.
std::vector<QuestUIView*> QuestsUIMenuView::Views() const {
    std::vector<QuestUIView*> views;
    for (const auto& view : _views) views.push_back(view.get());
    return views;
}

// Asks for activity in the hierarchy, so a menu that is switched on under an inactive parent
// counts as not active.
bool QuestsUIMenuView::IsMenuActive() const {
    engine::GameObject* menu = _menu.get();
    return menu != nullptr && menu->activeInHierarchy();
}

// The event comes after the switch, so listeners already see the new state. It is raised on every
// call, even if the menu was open before.
void QuestsUIMenuView::Show() {
    SetMenuActive(true);
    if (EventShowMenu.HasListeners()) EventShowMenu.Invoke();
}

void QuestsUIMenuView::HideMenu() {
    SetMenuActive(false);
    if (EventHideMenu.HasListeners()) EventHideMenu.Invoke();
}

void QuestsUIMenuView::ShowRewardButton(bool isEnabled) {
    if (engine::Button* button = _getRewardButton.get()) button->gameObject()->SetActive(isEnabled);
    if (quests::RewardView* reward = _rewardView.get()) reward->SetActive(isEnabled);
}

void QuestsUIMenuView::SetCurrentProgress(int count, int total) {
    if (engine::Text* text = _currentQuestsProgressText.get())
        text->SetText(std::to_string(count) + " / " + std::to_string(total));
    // The casts keep the fraction, as integer division would turn 3 of 4 into 0; here it gives
    // 0.75. An empty pack gives 0 instead of dividing by zero.
    if (engine::Slider* slider = _slider.get())
        slider->SetValue(total == 0 ? 0.f : static_cast<float>(count) / static_cast<float>(total));
}

// Changes the text alone; the slider follows SetCurrentProgress.
void QuestsUIMenuView::SetLevelProgress(int count, int total) {
    if (engine::Text* text = _globalQuestsProgressText.get())
        text->SetText(std::to_string(count) + " / " + std::to_string(total));
}

void QuestsUIMenuView::SetMenuActive(bool active) {
    if (engine::GameObject* menu = _menu.get()) menu->SetActive(active);
}

// Goes past HideMenu on purpose of state alone: the menu starts closed and EventHideMenu is not
// raised.
void QuestsUIMenuView::Awake() { SetMenuActive(false); }

void QuestsUIMenuView::OnEnable() {
    for (const auto& button : _closeButtons)
        if (engine::Button* b = button.get()) b->onClick().Add(this, &QuestsUIMenuView::HideMenu);
}

void QuestsUIMenuView::OnDisable() {
    for (const auto& button : _closeButtons)
        if (engine::Button* b = button.get()) b->onClick().Remove(this, &QuestsUIMenuView::HideMenu);
}

void QuestsUIMenuView::Deserialize(engine::SceneReader& reader) {
    hud::HudFields::ReadList(reader, "_views", _views);
    reader.ComponentRef("_currentQuestsProgressText", _currentQuestsProgressText);
    reader.ComponentRef("_globalQuestsProgressText", _globalQuestsProgressText);
    reader.ComponentRef("_slider", _slider);
    reader.ComponentRef("_rewardView", _rewardView);
    reader.ObjectRef("_menu", [this](engine::GameObject* g) { _menu = engine::Ref<engine::GameObject>(g); });
    hud::HudFields::ReadList(reader, "_closeButtons", _closeButtons);
    reader.ComponentRef("_getRewardButton", _getRewardButton);
}

}  // namespace zorez::views::quests
