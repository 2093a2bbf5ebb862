/*
 * Turns a list of scene transforms into spawn positions, drawing a fresh random point on each call
 * and falling back to the view's own transform when the list is empty or the drawn entry is gone.
 */
#include "production/clients/ClientSpawnPointsView.h"

#include "core/hud/HudFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::clients {

engine::Vector3 ClientSpawnPointsView::Position() const {
    if (_clientSpawnPoints.empty()) {
        engine::Log::Error("No client spawn points available");
        return transform()->position();
    }
    const int index = engine::Random::Range(0, static_cast<int>(_clientSpawnPoints.size()));
    const engine::Transform* point = _clientSpawnPoints[static_cast<std::size_t>(index)].get();
    // The radius offset still applies to this fallback; only the empty list returns the bare
    // position.
    const engine::Vector3 origin = point != nullptr ? point->position() : transform()->position();
    return origin + GetRandomIndent();
}

engine::Vector3 ClientSpawnPointsView::GetRandomIndent() const {
    const engine::Vector3 inside = engine::Random::InsideUnitSphere();
    // With a radius of 2, the sphere point (0.5, 0.7, -0.25) becomes (1, 0, -0.5), so the spawn
    // point's height is kept.
    return {inside.x * _spawnRadius, 0.f, inside.z * _spawnRadius};
}

void ClientSpawnPointsView::OnCloned(const engine::CloneMap& map) {
    for (auto& point : _clientSpawnPoints) point = map.Remap(point);
}

void ClientSpawnPointsView::Deserialize(engine::SceneReader& reader) {
    hud::HudFields::ReadList(reader, "_clientSpawnPoints", _clientSpawnPoints);
    _spawnRadius = reader.Float("_spawnRadius", _spawnRadius);
}

}  // namespace zorez::views::clients
