/*
 * Draws one index and switches each non-null object on or off by comparing its own index with it.
 * OnEnable draws anew each time the component is enabled.
 */
#include "framework/tools/ActivateRandom.h"

#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

int ActivateRandom::ShowOne(const std::vector<engine::GameObject*>& objects) {
    if (objects.empty())
        return -1;
    // The upper bound is exclusive: three objects give 0, 1 or 2. A null entry can be drawn too,
    // which leaves the others hidden.
    int chosen = engine::Random::Range(0, static_cast<int>(objects.size()));
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            objects[i]->SetActive(static_cast<int>(i) == chosen);
    return chosen;
}

void ActivateRandom::OnEnable() {
    std::vector<engine::GameObject*> objects;
    for (const auto& ref : _objects)
        objects.push_back(ref.get());
    ShowOne(objects);
}

void ActivateRandom::Deserialize(engine::SceneReader& reader) {
    _objects.resize(reader.ObjectRefs("_objects", [this](std::size_t i, engine::GameObject* g) {
        _objects[i] = engine::Ref<engine::GameObject>(g);
    }));
}

void ActivateRandom::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : _objects)
        ref = map.Remap(ref);
}

}  // namespace zorez::tools
