#pragma once
// Shows one of its objects, chosen uniformly, and hides the others when enabled.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class ActivateRandom : public engine::ComponentOf<ActivateRandom> {
public:
    void SetObjects(std::vector<engine::GameObject*> objects) {
        _objects.assign(objects.begin(), objects.end());
    }
    // Shows the entry at the index and hides the others; -1 when there is none.
    static int ShowOne(const std::vector<engine::GameObject*>& objects);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _objects;
};

}  // namespace zorez::tools
