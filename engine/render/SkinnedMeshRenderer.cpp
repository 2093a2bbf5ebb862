/*
 * Records a bake in a mesh by name and game time, 0 without an engine.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/runtime/Engine.h"

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    Engine* e = Engine::TryCurrent();
    mesh.RecordBake(name(), e ? e->timeAsDouble() : 0.0);
}

}  // namespace engine
