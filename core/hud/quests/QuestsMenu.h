/*
 * Holds the four quest views in one place, so that other code can reach them through one
 * component. The refs are filled either from code by SetParts or from a scene by Deserialize, and
 * the enable hooks then use the panel and the list.
 */
#pragma once
// The quest menu's root: the main-quest panel, the quest list, the reward
// popup and the completion toast. While enabled, pressing the main-quest panel
// opens the list.
#include "core/hud/RewardMenuView.h"
#include "core/hud/quests/CurrentQuestView.h"
#include "core/hud/quests/QuestCompleteView.h"
#include "core/hud/quests/QuestsUIMenuView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::views::quests {

class QuestsMenu : public engine::ComponentOf<QuestsMenu> {
public:
    struct Parts {
        // The quests:: and hud:: prefixes are needed: the getters below have the same names as the
        // view types and hide them inside this class.
        quests::QuestsUIMenuView* questsUIMenuView = nullptr;
        quests::CurrentQuestView* currentQuestView = nullptr;
        hud::RewardMenuView* rewardMenuView = nullptr;
        quests::QuestCompleteView* questCompleteView = nullptr;
    };
    void SetParts(const Parts& parts);

    // These getters give null for a part that was not set, so callers check before use.
    quests::QuestsUIMenuView* QuestsUIMenuView() const { return _questsUIMenuView.get(); }
    quests::CurrentQuestView* CurrentQuestView() const { return _currentQuestView.get(); }
    hud::RewardMenuView* RewardMenuView() const { return _rewardMenuView.get(); }
    quests::QuestCompleteView* QuestCompleteView() const { return _questCompleteView.get(); }

    // Opens the list through its own Show, so the list's EventShowMenu is raised too.
    void ShowMenu();
    void Hide();

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<quests::QuestsUIMenuView> _questsUIMenuView;
    engine::Ref<quests::CurrentQuestView> _currentQuestView;
    engine::Ref<hud::RewardMenuView> _rewardMenuView;
    engine::Ref<quests::QuestCompleteView> _questCompleteView;
};

}  // namespace zorez::views::quests
