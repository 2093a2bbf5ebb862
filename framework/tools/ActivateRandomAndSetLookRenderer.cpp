/*
 * Turns the renderers into their game objects, lets ActivateRandom::ShowOne draw and show one,
 * then uses the returned index to pick the renderer for the head look. OnEnable repeats this each
 * time the component is enabled.
 */
#include "framework/tools/ActivateRandomAndSetLookRenderer.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/tools/ActivateRandom.h"

namespace zorez::tools {

void ActivateRandomAndSetLookRenderer::SetParts(std::vector<engine::SkinnedMeshRenderer*> renderers,
                                                engine::HeadLook* lookAnimator) {
    _objects.assign(renderers.begin(), renderers.end());
    _lookAnimator = engine::Ref<engine::HeadLook>(lookAnimator);
}

void ActivateRandomAndSetLookRenderer::OnEnable() {
    std::vector<engine::GameObject*> objects;
    // An empty reference still adds a null entry, which keeps both lists aligned; skipping it
    // would make the chosen index point at another renderer.
    for (const auto& ref : _objects)
        objects.push_back(ref ? ref->gameObject() : nullptr);
    int chosen = ActivateRandom::ShowOne(objects);
    if (chosen < 0)
        return;
    // The head look is optional; without it the mesh choice still takes effect.
    if (engine::HeadLook* look = _lookAnimator.get())
        look->SetWatchedRenderer(_objects[static_cast<std::size_t>(chosen)].get());
}

void ActivateRandomAndSetLookRenderer::Deserialize(engine::SceneReader& reader) {
    _objects.resize(reader.ObjectRefs("_objects", [this](std::size_t i, engine::GameObject* g) {
        _objects[i] =
            engine::Ref<engine::SkinnedMeshRenderer>(g->GetComponent<engine::SkinnedMeshRenderer>());
    }));
    reader.ComponentRef("_lookAnimator", _lookAnimator);
}

void ActivateRandomAndSetLookRenderer::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : _objects)
        ref = map.Remap(ref);
    _lookAnimator = map.Remap(_lookAnimator);
}

}  // namespace zorez::tools
