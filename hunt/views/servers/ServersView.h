#pragma once
// The storage workers' corner of the island: the stop zone that opens their
// grade menu and the point where they appear (its position is the view's).
//
// Authored fields: "_stopZoneView", "_spawnPoint" (object paths).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hunt/units/IGetPosition.h"
#include "hunt/views/player/StopZoneView.h"

namespace zorez::views::servers {

class ServersView : public engine::ComponentOf<ServersView>, public interfaces::IGetPosition {
public:
    engine::Vector3 Position() const override;
    player::StopZoneView* StopZoneView() const { return _stopZoneView.get(); }
    void SetParts(player::StopZoneView* stopZoneView, engine::Transform* spawnPoint) {
        _stopZoneView = stopZoneView;
        _spawnPoint = spawnPoint;
    }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<player::StopZoneView> _stopZoneView;
    engine::Ref<engine::Transform> _spawnPoint;
};

}  // namespace zorez::views::servers
