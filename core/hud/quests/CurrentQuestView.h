/*
 * Declares a panel that keeps no quest data of its own: its owner pushes text, icon and state in
 * through the setters, and presses come back out through EventClicked. The owner decides what a
 * press means, for instance by the state it last set.
 */
#pragma once
// The main-quest panel of the quest menu: the main quest's text, icon and
// progress, objects for its done and not-done states, and the take-reward
// mark; pressing it raises EventClicked.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorez::views::quests {

class CurrentQuestView : public engine::ComponentOf<CurrentQuestView> {
public:
    // Raised only while the view is enabled, because the button is listened to from OnEnable to
    // OnDisable.
    engine::Event<> EventClicked;

    // Widgets for wiring the panel from code; those left out are null or empty and clear the
    // field.
    struct Parts {
        engine::Text* descriptionText = nullptr;
        engine::Text* progressText = nullptr;
        engine::Image* icon = nullptr;
        engine::Button* button = nullptr;
        std::vector<engine::GameObject*> completeObjects;
        std::vector<engine::GameObject*> unCompleteObjects;
        engine::GameObject* takeRewardObject = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::Button* Button() const { return _button.get(); }
    engine::Text* DescriptionText() const { return _descriptionText.get(); }
    engine::Text* ProgressText() const { return _progressText.get(); }
    engine::GameObject* TakeRewardObject() const { return _takeRewardObject.get(); }

    void Init(const std::string& description, const engine::SpritePtr& icon);
    void SetProgress(const std::string& progressText, bool isComplete);
    void SetCompleteState(bool isComplete);
    // Independent of the complete state: SetProgress and SetCompleteState do not touch this mark.
    void SetTakeRewardActive(bool active);

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _button;
    // Shown when the quest is complete; the list below is shown when it is not.
    std::vector<engine::Ref<engine::GameObject>> _completeObjects;
    std::vector<engine::Ref<engine::GameObject>> _unCompleteObjects;
    engine::Ref<engine::GameObject> _takeRewardObject;
};

}  // namespace zorez::views::quests
