#pragma once
// The storage workers' place on the island, with their corner once bought.
//
// Authored field, besides those of the place view: "_serversView" (object path).
#include "engine/scene/Ref.h"
#include "hunt/views/servers/ServersView.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::views::servers {

class ServersPlaceView : public engine::ComponentOf<ServersPlaceView, buildableplace::BaseLockedPlaceView> {
public:
    servers::ServersView* ServersView() const { return _serversView.get(); }
    void SetServersView(servers::ServersView* view) { _serversView = view; }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<servers::ServersView> _serversView;
};

}  // namespace zorez::views::servers
