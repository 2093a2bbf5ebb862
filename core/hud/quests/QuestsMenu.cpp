/*
 * Ties the main-quest panel's click to the quest list for as long as this component is enabled.
 * OnEnable and OnDisable add and remove ShowMenu as the listener, and SetParts calls them around
 * its swap of the parts. The reward popup and the toast are merely held here for callers of the
 * getters.
 */
#include "core/hud/quests/QuestsMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::quests {

void QuestsMenu::SetParts(const Parts& parts) {
    // Detaches from the old panel before its ref is overwritten; afterwards it could no longer be
    // reached to remove the listener.
    if (isActiveAndEnabled()) OnDisable();
    _questsUIMenuView = engine::Ref<quests::QuestsUIMenuView>(parts.questsUIMenuView);
    _currentQuestView = engine::Ref<quests::CurrentQuestView>(parts.currentQuestView);
    _rewardMenuView = engine::Ref<hud::RewardMenuView>(parts.rewardMenuView);
    _questCompleteView = engine::Ref<quests::QuestCompleteView>(parts.questCompleteView);
    if (isActiveAndEnabled()) OnEnable();
}

void QuestsMenu::ShowMenu() {
    if (quests::QuestsUIMenuView* list = _questsUIMenuView.get()) list->Show();
}

// Switches off this component's own object and, unlike the list's HideMenu, raises no event.
void QuestsMenu::Hide() { gameObject()->SetActive(false); }

void QuestsMenu::OnEnable() {
    if (quests::CurrentQuestView* panel = _currentQuestView.get()) panel->EventClicked.Add(this, &QuestsMenu::ShowMenu);
}

void QuestsMenu::OnDisable() {
    if (quests::CurrentQuestView* panel = _currentQuestView.get())
        panel->EventClicked.Remove(this, &QuestsMenu::ShowMenu);
}

void QuestsMenu::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_questsUIMenuView", _questsUIMenuView);
    reader.ComponentRef("_currentQuestView", _currentQuestView);
    reader.ComponentRef("_rewardMenuView", _rewardMenuView);
    reader.ComponentRef("_questCompleteView", _questCompleteView);
}

}  // namespace zorez::views::quests
