#pragma once
// Shows one of its skinned meshes, chosen uniformly, hides the others, and
// hands the chosen one to the head-look component as the mesh it watches.
#include <vector>

#include "engine/animation/HeadLook.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class ActivateRandomAndSetLookRenderer : public engine::ComponentOf<ActivateRandomAndSetLookRenderer> {
public:
    void SetParts(std::vector<engine::SkinnedMeshRenderer*> renderers, engine::HeadLook* lookAnimator);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _objects;
    engine::Ref<engine::HeadLook> _lookAnimator;
};

}  // namespace zorez::tools
