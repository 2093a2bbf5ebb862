#pragma once
// Where clients appear: each read of Position is a new point, a spawn point
// picked at random plus a random flat offset within the spawn radius.
//
// Authored fields: "_clientSpawnPoints" (object paths), "_spawnRadius" (1 when
// not set).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hunt/units/IGetPosition.h"

namespace zorez::views::clients {

class ClientSpawnPointsView : public engine::ComponentOf<ClientSpawnPointsView>, public interfaces::IGetPosition {
public:
    engine::Vector3 Position() const override;
    // A flat offset: x and z of a random point in the unit sphere times the radius.
    engine::Vector3 GetRandomIndent() const;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    std::vector<engine::Ref<engine::Transform>> _clientSpawnPoints;
    float _spawnRadius = 1.f;
};

}  // namespace zorez::views::clients
