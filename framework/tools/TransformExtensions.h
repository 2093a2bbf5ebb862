#pragma once
// Range and sector tests from a transform's world position; distances are
// compared squared (3D).
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

namespace zorez::tools {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    static float Distance2(const engine::Transform& transform, engine::Vector3 to);
    static bool InRange(const engine::Transform& transform, engine::Vector3 to, float range);
    static bool NotInRange(const engine::Transform& transform, engine::Vector3 to, float range);
    // Calls callback when InRange holds.
    static void InRange(const engine::Transform& transform, engine::Vector3 to, float range,
                        const std::function<void()>& callback);
    // Whether the angle between the forward direction and the direction to
    // position is at most angle degrees (a sector twice angle wide); a
    // direction of (almost) no length counts as angle 0.
    static bool InSector(const engine::Transform& transform, engine::Vector3 position, float angle);
};

}  // namespace zorez::tools
