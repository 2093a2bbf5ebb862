#pragma once
// Faces the way the camera looks, after every frame (the main camera, else the first one found).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::tools {

class RotateToCamera : public engine::ComponentOf<RotateToCamera> {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _cameraTransform;
};

}  // namespace zorez::tools
