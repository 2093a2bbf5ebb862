#pragma once
// The pay view of a buildable place: the amount still to pay, an optional bar
// of it, and a punch on every landed coin.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/numbers/BigValue.h"
#include "framework/tools/HealthProgressBar.h"

namespace zorez::views::buildableplace {

class BuildAblePlaceView : public engine::ComponentOf<BuildAblePlaceView> {
public:
    void SetParts(engine::Text* countText, tools::HealthProgressBar* progressBar);

    engine::Text* CountText() const { return _countText.get(); }
    // Shows maxCount − count; the bar shows that share of maxCount.
    void SetProgress(const numbers::BigValue& count, const numbers::BigValue& maxCount);
    void PlayPayedFeedbacks();

    // The object of the zone circle where the player stops.
    engine::GameObject* StopZoneView() const { return _stopZoneView.get(); }
    void SetStopZoneView(engine::GameObject* stopZoneView) { _stopZoneView = engine::Ref<engine::GameObject>(stopZoneView); }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::GameObject> _stopZoneView;
    engine::Ref<engine::Text> _countText;
    engine::Ref<tools::HealthProgressBar> _progressBar;
};

}  // namespace zorez::views::buildableplace
