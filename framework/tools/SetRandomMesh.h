#pragma once
// Gives its mesh filter one of its meshes, chosen uniformly, when enabled.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class SetRandomMesh : public engine::ComponentOf<SetRandomMesh> {
public:
    void SetParts(engine::MeshFilter* filter, std::vector<std::shared_ptr<engine::Mesh>> meshes);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    std::vector<std::shared_ptr<engine::Mesh>> _meshes;
};

}  // namespace zorez::tools
