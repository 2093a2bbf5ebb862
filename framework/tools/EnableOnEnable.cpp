/*
 * Activates a list of objects on enabling and does nothing to them on disabling.
 */
#include "framework/tools/EnableOnEnable.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

void EnableOnEnable::OnEnable() {
    // References that are empty or whose object is gone are skipped.
    for (const auto& ref : _objectsToEnable)
        if (engine::GameObject* g = ref.get())
            g->SetActive(true);
}

void EnableOnEnable::Deserialize(engine::SceneReader& reader) {
    // The callback writes by index and does not grow the list, so it counts on running after the
    // resize to the returned count.
    _objectsToEnable.resize(
        reader.ObjectRefs("_objectsToEnable", [this](std::size_t i, engine::GameObject* g) {
            _objectsToEnable[i] = engine::Ref<engine::GameObject>(g);
        }));
}

void EnableOnEnable::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : _objectsToEnable)
        ref = map.Remap(ref);
}

}  // namespace zorez::tools
