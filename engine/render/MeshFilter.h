#pragma once
// Holds the mesh a MeshRenderer draws. A clone gets its own copy of the mesh.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public ComponentOf<MeshFilter> {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other)
        : ComponentOf<MeshFilter>(other),
          _mesh(other._mesh ? std::make_shared<Mesh>(*other._mesh) : nullptr) {}

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
