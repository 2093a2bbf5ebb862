#pragma once
// A one-off zone on the island (the chainsaw pick-up).
//
// Authored field: "_stopZoneView" (object path of its StopZoneView).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/stopitems/IPlayerStopItem.h"
#include "hunt/views/player/StopZoneView.h"

namespace zorez::views::player {

class PlayerStopItemView : public engine::ComponentOf<PlayerStopItemView>,
                           public player_stop_items::IPlayerStopItem {
public:
    views::player::StopZoneView* StopZoneView() const override { return _stopZoneView.get(); }
    void SetActive(bool isActive) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<views::player::StopZoneView> _stopZoneView;
};

}  // namespace zorez::views::player
