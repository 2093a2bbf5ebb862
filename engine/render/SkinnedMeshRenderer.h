#pragma once
// Draws an animated, skinned mesh; its current pose can be baked into a mesh.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public ComponentOf<SkinnedMeshRenderer, Renderer> {
public:
    // Writes the current pose into mesh (headless: records the bake).
    void BakeMesh(Mesh& mesh) const;
};

}  // namespace engine
