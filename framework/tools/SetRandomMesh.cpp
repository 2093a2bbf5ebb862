/*
 * Holds a filter and a list of meshes, set by code or read from the scene, and draws again on each
 * enable. Without a filter or meshes, enabling changes nothing.
 */
#include "framework/tools/SetRandomMesh.h"

#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

void SetRandomMesh::SetParts(engine::MeshFilter* filter, std::vector<std::shared_ptr<engine::Mesh>> meshes) {
    _meshFilter = engine::Ref<engine::MeshFilter>(filter);
    _meshes = std::move(meshes);
}

void SetRandomMesh::OnEnable() {
    engine::MeshFilter* filter = _meshFilter.get();
    if (!filter || _meshes.empty())
        return;
    // Three meshes give Range(0, 3), which relies on an exclusive upper bound to yield index 0, 1
    // or 2.
    filter->SetMesh(
        _meshes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_meshes.size())))]);
}

void SetRandomMesh::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_meshFilter", _meshFilter);
    if (const auto* meshes = reader.Raw("_meshes")) {
        if (!meshes->is_array()) {
            reader.Error("_meshes", "must be an array of mesh names");
            return;
        }
        // Reached only once the value is known to be an array, so a missing or malformed entry
        // keeps the earlier list.
        _meshes.clear();
        for (const auto& name : *meshes) {
            if (name.is_string())
                _meshes.push_back(std::make_shared<engine::Mesh>(name.get<std::string>()));
            else
                reader.Error("_meshes", "a mesh must be a name; it is skipped");
        }
    }
}

void SetRandomMesh::OnCloned(const engine::CloneMap& map) {
    _meshFilter = map.Remap(_meshFilter);
}

}  // namespace zorez::tools
