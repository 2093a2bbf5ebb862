#pragma once
// The HUD button that opens the islands menu, with its attention mark.
#include "core/levels/ILevelsMenuView.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace zorez::views::levels {

class ILevelsUIView {
public:
    virtual ~ILevelsUIView() = default;
    virtual ILevelsMenuView& LevelsMenuView() = 0;
    // The click event of the button that opens the menu.
    virtual engine::Event<>& MenuButton() = 0;
    virtual void Init(int nextLevelRewardMultiplier, const engine::SpritePtr& levelIcon) = 0;
    virtual void SetActive(bool active) = 0;
    // Shows or hides the attention mark.
    virtual void AnimateButton(bool show) = 0;
};

}  // namespace zorez::views::levels
