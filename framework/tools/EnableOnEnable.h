/*
 * Keeps its targets as Ref handles, filled from scene data or SetObjects and remapped on cloning,
 * so a target that is gone can be detected.
 */
#pragma once
// Switches every listed object on whenever it is enabled.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class EnableOnEnable : public engine::ComponentOf<EnableOnEnable> {
public:
    // Replaces the whole list; the new objects are switched on at the next enable.
    void SetObjects(std::vector<engine::GameObject*> objects) {
        _objectsToEnable.assign(objects.begin(), objects.end());
    }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _objectsToEnable;
};

}  // namespace zorez::tools
