/*
 * Toggles the mesh renderer from a routine begun in Start, yielding once before each switch.
 */
#include "framework/tools/UpdateMeshRenderer.h"

#include "engine/async/Awaiters.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

void UpdateMeshRenderer::Start() {
    StartRoutine([this](engine::CancellationToken token) { return Refresh(token); });
}

engine::Task<> UpdateMeshRenderer::Refresh(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await engine::Yield(token);
    engine::Ref<engine::MeshRenderer> renderer(GetComponent<engine::MeshRenderer>());
    if (!renderer)
        co_return;
    // The renderer ends up on even if it was off before.
    renderer->SetEnabled(false);
    co_await engine::Yield(token);
    // Fetched again through the reference, since the renderer may have been destroyed during the
    // wait.
    if (engine::MeshRenderer* r = renderer.get())
        r->SetEnabled(true);
}

}  // namespace zorez::tools
