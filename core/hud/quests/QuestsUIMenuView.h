#pragma once
// The quest list panel: one row per quest of the pack, the pack's progress
// ("rewarded / size") and the island's, the pack reward preview and the
// get-reward button; any close button hides the panel.
#include <string>
#include <vector>

#include "core/hud/quests/QuestUIView.h"
#include "core/hud/quests/RewardView.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zorez::views::quests {

class QuestsUIMenuView : public engine::ComponentOf<QuestsUIMenuView> {
public:
    engine::Event<> EventHideMenu;
    engine::Event<> EventShowMenu;

    struct Parts {
        std::vector<QuestUIView*> views;
        engine::Text* currentQuestsProgressText = nullptr;
        engine::Text* globalQuestsProgressText = nullptr;
        engine::Slider* slider = nullptr;
        quests::RewardView* rewardView = nullptr;
        engine::GameObject* menu = nullptr;
        std::vector<engine::Button*> closeButtons;
        engine::Button* getRewardButton = nullptr;
    };
    void SetParts(const Parts& parts);

    // The rows in display order; a row that is gone reads as null.
    std::vector<QuestUIView*> Views() const;
    engine::Button* GetRewardButton() const { return _getRewardButton.get(); }
    quests::RewardView* RewardView() const { return _rewardView.get(); }
    bool IsMenuActive() const;
    engine::Text* CurrentQuestsProgressText() const { return _currentQuestsProgressText.get(); }
    engine::Text* GlobalQuestsProgressText() const { return _globalQuestsProgressText.get(); }
    engine::Slider* Slider() const { return _slider.get(); }

    void Show();
    void HideMenu();
    // The get-reward button and the reward preview together.
    void ShowRewardButton(bool isEnabled);
    void SetCurrentProgress(int count, int total);
    void SetLevelProgress(int count, int total);

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMenuActive(bool active);

    std::vector<engine::Ref<QuestUIView>> _views;
    engine::Ref<engine::Text> _currentQuestsProgressText;
    engine::Ref<engine::Text> _globalQuestsProgressText;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<quests::RewardView> _rewardView;
    engine::Ref<engine::GameObject> _menu;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Button> _getRewardButton;
};

}  // namespace zorez::views::quests
