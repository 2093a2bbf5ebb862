/*
 * Reads the manager's pool size and tears down its pools.
 */
#include "framework/pool/PoolManager.h"

#include "engine/scene/SceneReader.h"

namespace zorez::pool {

void PoolManager::Deserialize(engine::SceneReader& reader) {
    _initialPoolSize = reader.Int("initialPoolSize", _initialPoolSize);
}

void PoolManager::OnDisable() {
    // Clear comes first, so copies in use lose their return listeners.
    for (auto& entry : _typedPools) entry.second->Clear();
    _typedPools.Clear();
}

}  // namespace zorez::pool
