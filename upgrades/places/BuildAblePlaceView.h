#pragma once
// The pay view of a buildable place: the amount still to pay, an optional bar
// of it, and a punch on every landed coin.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "hunt/units/IGetStopZone.h"
#include "hunt/views/player/StopZoneView.h"
#include "framework/numbers/BigValue.h"
#include "framework/tools/HealthProgressBar.h"

namespace zorez::views::buildableplace {

class BuildAblePlaceView : public engine::ComponentOf<BuildAblePlaceView>, public interfaces::IGetStopZone {
public:
    void SetParts(engine::Text* countText, tools::HealthProgressBar* progressBar);

    engine::Text* CountText() const { return _countText.get(); }
    // Shows maxCount − count; the bar shows that share of maxCount.
    void SetProgress(const numbers::BigValue& count, const numbers::BigValue& maxCount);
    void PlayPayedFeedbacks();

    views::player::StopZoneView* StopZoneView() const override { return _stopZoneView.get(); }
    void SetStopZoneView(views::player::StopZoneView* stopZoneView) {
        _stopZoneView = engine::Ref<views::player::StopZoneView>(stopZoneView);
    }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<views::player::StopZoneView> _stopZoneView;
    engine::Ref<engine::Text> _countText;
    engine::Ref<tools::HealthProgressBar> _progressBar;
};

}  // namespace zorez::views::buildableplace
