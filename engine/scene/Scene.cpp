/*
 * Finds a live top-level object by exact name; the first in list order wins.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& r : _roots.items())
        if (r->IsAlive() && r->name() == name) return r.get();
    return nullptr;
}

}  // namespace engine
