#pragma once
// The HUD button that opens the islands menu: the next island's income bonus,
// the current island's icon and an attention mark while the next island can be
// paid for.
#include <string>

#include "core/hud/LevelsMenuView.h"
#include "core/levels/ILevelsUIView.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class LevelsUIView : public engine::ComponentOf<LevelsUIView>, public levels::ILevelsUIView {
public:
    static constexpr const char* kDefaultLocalizationKey = "LevelsMenu.2xIncome";

    void SetParts(engine::GameObject* alert, hud::LevelsMenuView* levelsMenuView, engine::GameObject* buttonContainer,
                  engine::Button* menuButton, engine::Text* levelText, engine::Image* levelIcon);
    engine::Button* MenuButtonView() const { return _menuButton.get(); }
    engine::Text* LevelText() const { return _levelText.get(); }
    engine::Image* LevelIcon() const { return _levelIcon.get(); }
    engine::GameObject* Alert() const { return _alert.get(); }
    engine::GameObject* ButtonContainer() const { return _buttonContainer.get(); }
    // The islands menu, or none.
    hud::LevelsMenuView* MenuView() const { return _levelsMenuView.get(); }

    // Throws std::logic_error when the scene gives no islands menu.
    levels::ILevelsMenuView& LevelsMenuView() override;
    // Without a menu button, an event that is never raised.
    engine::Event<>& MenuButton() override;
    void Init(int nextLevelRewardMultiplier, const engine::SpritePtr& levelIcon) override;
    void SetActive(bool active) override;
    void AnimateButton(bool show) override;

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> _alert;
    engine::Ref<hud::LevelsMenuView> _levelsMenuView;
    engine::Ref<engine::GameObject> _buttonContainer;
    engine::Ref<engine::Button> _menuButton;
    engine::Ref<engine::Text> _levelText;
    std::string _localizationKey = kDefaultLocalizationKey;
    engine::Ref<engine::Image> _levelIcon;
    engine::Event<> _noButton;
};

}  // namespace zorez::views::hud
