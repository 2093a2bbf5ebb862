#pragma once
// The star level-up popup. Each time it shows it keeps its close button locked
// for a pause, pops the reward lines in, unlocks the button and then fades the
// tap-to-continue hint in.
#include <vector>

#include "core/currencies/CurrencyId.h"
#include "core/hud/RewardUIView.h"
#include "core/levels/ILevelUpMenuView.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class LevelUpMenuView : public engine::ComponentOf<LevelUpMenuView>, public levels::ILevelUpMenuView {
public:
    using RewardViews = engine::OrderedMap<currencies::CurrencyId, engine::Ref<RewardUIView>>;
    static constexpr float kRewardsPopDuration = 0.3f;
    static constexpr float kHintFadeDuration = 0.5f;

    void SetParts(RewardViews rewardViews, engine::Button* closeButton, engine::Text* levelText,
                  engine::Transform* rewardsContainer, engine::CanvasGroup* canvasGroupTapToContinue);
    engine::Button* CloseButton() const { return _closeButton.get(); }
    engine::Text* LevelText() const { return _levelText.get(); }

    void SetActive(bool active) override;
    void SetLevel(int level) override;
    // Shows the line of each price's currency that has one, with the compact amount.
    void SetRewards(const std::vector<currencies::Price>& rewards) override;
    engine::Task<> WaitCloseButton(engine::CancellationToken token) override;

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;

private:
    engine::Task<> Reveal(engine::CancellationToken token);

    RewardViews _rewardViews;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Transform> _rewardsContainer;
    engine::Ref<engine::CanvasGroup> _canvasGroupTapToContinue;
    float _mainDelay = 3.f;
    float _tapToContinueDelay = 2.f;
};

}  // namespace zorez::views::hud
