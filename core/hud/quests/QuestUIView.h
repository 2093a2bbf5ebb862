#pragma once
// One row of the quest list: the quest's icon, text and progress, a find
// button while it is not done, a complete button while it is done and not
// rewarded, and a done mark once rewarded.
#include <string>

#include "core/saves/QuestId.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorez::views::quests {

class QuestUIView : public engine::ComponentOf<QuestUIView> {
public:
    using QuestId = zorez::quests::QuestId;

    // While the row is enabled: its complete and find buttons, with the row's id.
    engine::Event<QuestId> EventCompleteButtonClicked;
    engine::Event<QuestId> EventFindButtonClicked;

    struct Parts {
        engine::Image* icon = nullptr;
        engine::Text* descriptionText = nullptr;
        engine::Text* countText = nullptr;
        engine::Button* findButton = nullptr;
        engine::Button* completeButton = nullptr;
        engine::Transform* rewardView = nullptr;
        engine::GameObject* doneMark = nullptr;
    };
    void SetParts(const Parts& parts);

    QuestId Id() const { return _id; }
    engine::Transform* RewardView() const { return _rewardView.get(); }
    engine::Button* CompleteButton() const { return _completeButton.get(); }
    engine::Button* FindButton() const { return _findButton.get(); }
    engine::Text* DescriptionText() const { return _descriptionText.get(); }
    engine::Text* CountText() const { return _countText.get(); }
    engine::GameObject* DoneMark() const { return _doneMark.get(); }

    void Init(QuestId id, const engine::SpritePtr& icon, const std::string& description);
    // Done and unrewarded rows move just below the first child, rewarded ones to the end.
    void UpdateProgress(const std::string& progressText, bool isDone, bool isRewarded);
    void SetRewardedState();
    void SetActive(bool active);

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompleteClicked();
    void OnFindClicked();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Button> _findButton;
    engine::Ref<engine::Button> _completeButton;
    engine::Ref<engine::Transform> _rewardView;
    engine::Ref<engine::GameObject> _doneMark;
    QuestId _id = QuestId::None;
};

}  // namespace zorez::views::quests
