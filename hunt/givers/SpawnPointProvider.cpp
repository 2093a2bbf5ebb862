/*
 * Looks up a kind's spawn point in the map handed over at construction.
 */
#include "hunt/givers/SpawnPointProvider.h"

#include "engine/core/Log.h"

namespace zorez::givers {

SpawnPoint* SpawnPointProvider::GetSpawnPoint(GiverId id) const {
    const engine::Ref<SpawnPoint>* found = _spawnPoints.Find(id);
    // Covers both a kind without an entry and an entry whose reference is empty.
    if (found == nullptr || !*found) {
        engine::Log::Error("Spawn point with id " + ToString(id) + " not found");
        return nullptr;
    }
    return found->get();
}

}  // namespace zorez::givers
