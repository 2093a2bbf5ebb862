/*
 * Draws one place's payment state on the scene objects it refers to; the text and the bar are
 * looked up on each call and skipped when absent, so a place without a bar still shows its number.
 */
#include "upgrades/places/BuildAblePlaceView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/numbers/FloatExtensions.h"

namespace zorez::views::buildableplace {

void BuildAblePlaceView::SetParts(engine::Text* countText, tools::HealthProgressBar* progressBar) {
    _countText = engine::Ref<engine::Text>(countText);
    _progressBar = engine::Ref<tools::HealthProgressBar>(progressBar);
}

void BuildAblePlaceView::SetProgress(const numbers::BigValue& count, const numbers::BigValue& maxCount) {
    // With a price of 100 and 25 paid, the text shows 75 and the bar stands at 0.75, so the bar
    // empties as payments come in.
    const numbers::BigValue left = maxCount - count;
    if (engine::Text* text = _countText.get()) text->SetText(numbers::FloatExtensions::ToABCString(left));
    if (tools::HealthProgressBar* bar = _progressBar.get()) {
        bar->gameObject()->SetActive(true);
        bar->SetProgress(numbers::FloatExtensions::ToRatio(left, maxCount));
    }
}

void BuildAblePlaceView::PlayPayedFeedbacks() {
    engine::Transform* t = transform();
    // Coins can land faster than the 0.2 s punch runs, so the last punch is ended before the next
    // starts on the same scale.
    engine::Tweens::Kill(engine::TweenId(t), true);
    engine::Tweens::PunchScale(t, engine::Vector3::One() * 0.1f, 0.2f, 10, 1.f).SetId(engine::TweenId(t));
}

void BuildAblePlaceView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_stopZoneView", _stopZoneView);
    reader.ComponentRef("_countText", _countText);
    reader.ComponentRef("_progressBar", _progressBar);
}

}  // namespace zorez::views::buildableplace
