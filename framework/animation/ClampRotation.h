#pragma once
// Keeps its object upright: after every frame only the heading (yaw) stays.
#include "engine/scene/Component.h"

namespace zorez::animation {

class ClampRotation : public engine::ComponentOf<ClampRotation> {
protected:
    void LateUpdate() override;
};

}  // namespace zorez::animation
