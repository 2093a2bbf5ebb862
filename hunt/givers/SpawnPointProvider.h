/*
 * Holds the map from giver kind to spawn point reference that it is given once, at construction,
 * and answers lookups and key queries from it.
 */
#pragma once
// The spawn points of the island's registry, by giver kind.
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "hunt/givers/ISpawnPointProvider.h"
#include "hunt/givers/SpawnPoint.h"

namespace zorez::givers {

class SpawnPointProvider : public ISpawnPointProvider {
public:
    explicit SpawnPointProvider(engine::OrderedMap<GiverId, engine::Ref<SpawnPoint>> spawnPoints)
        : _spawnPoints(std::move(spawnPoints)) {}

    SpawnPoint* GetSpawnPoint(GiverId id) const override;
    // Includes kinds whose reference is empty, so GetSpawnPoint can still return null for a listed
    // kind.
    std::vector<GiverId> Keys() const override { return _spawnPoints.Keys(); }

private:
    engine::OrderedMap<GiverId, engine::Ref<SpawnPoint>> _spawnPoints;
};

}  // namespace zorez::givers
