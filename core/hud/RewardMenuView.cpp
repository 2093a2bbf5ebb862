/*
 * Shows a reward by turning on the one line that belongs to its currency; the menu itself is
 * opened and closed separately with SetActive.
 */
#include "core/hud/RewardMenuView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "framework/numbers/FloatExtensions.h"

namespace zorez::views::hud {

void RewardMenuView::SetParts(RewardViews rewardUIViews, engine::Button* closeButton) {
    _rewardUIViews = std::move(rewardUIViews);
    _closeButton = engine::Ref<engine::Button>(closeButton);
}

void RewardMenuView::SetActive(bool active) {
    if (engine::GameObject* g = gameObject()) g->SetActive(active);
}

void RewardMenuView::ShowReward(const currencies::Price& price) {
    // Hiding all lines first clears the previous reward, so a currency without a line leaves the
    // menu with none showing.
    for (const auto& [id, view] : _rewardUIViews)
        if (RewardUIView* v = view.get()) v->SetActive(false);
    const engine::Ref<RewardUIView>* line = _rewardUIViews.Find(price.Id());
    if (line == nullptr || line->get() == nullptr) return;
    // The text is set before activation so the line appears with the new amount.
    line->get()->SetText(numbers::FloatExtensions::ToABCString(price.Amount()));
    line->get()->SetActive(true);
}

void RewardMenuView::Deserialize(engine::SceneReader& reader) {
    HudFields::ReadMap(reader, "_rewardUIViews", 0, 200, _rewardUIViews);
    reader.ComponentRef("_closeButton", _closeButton);
}

}  // namespace zorez::views::hud
