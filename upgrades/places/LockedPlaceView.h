#pragma once
// The locked look of a place: a tooltip of what is still missing, popped in
// when the player stops and out when the player moves. New reasons show at the
// next stop.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "hunt/units/IGetStopZone.h"
#include "hunt/views/player/StopZoneView.h"

namespace zorez::views::buildableplace {

class LockedPlaceView : public engine::ComponentOf<LockedPlaceView>, public interfaces::IGetStopZone {
public:
    void SetParts(engine::Text* reasonsText, engine::GameObject* tooltipObject);

    void SetReasons(const std::vector<std::string>& reasons);
    void OnPlayerStopped();
    void OnPlayerMoved();

    void OnEnable() override;
    void OnDisable() override;
    views::player::StopZoneView* StopZoneView() const override { return _stopZoneView.get(); }
    void SetStopZoneView(views::player::StopZoneView* stopZoneView) {
        _stopZoneView = engine::Ref<views::player::StopZoneView>(stopZoneView);
    }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<views::player::StopZoneView> _stopZoneView;
    engine::Ref<engine::Text> _reasonsText;
    engine::Ref<engine::GameObject> _tooltipObject;
    float _tooltipShowDuration = 0.3f;
    std::string _reasons;
};

}  // namespace zorez::views::buildableplace
