#pragma once
// The reward popup of the quest menu: one line per currency, of which only the
// reward's own shows.
#include "core/currencies/CurrencyId.h"
#include "core/currencies/Price.h"
#include "core/hud/RewardUIView.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace zorez::views::hud {

class RewardMenuView : public engine::ComponentOf<RewardMenuView> {
public:
    using RewardViews = engine::OrderedMap<currencies::CurrencyId, engine::Ref<RewardUIView>>;

    void SetParts(RewardViews rewardUIViews, engine::Button* closeButton);
    engine::Button* CloseButton() const { return _closeButton.get(); }

    void SetActive(bool active);
    void ShowReward(const currencies::Price& price);

    void Deserialize(engine::SceneReader& reader) override;

private:
    RewardViews _rewardUIViews;
    engine::Ref<engine::Button> _closeButton;
};

}  // namespace zorez::views::hud
