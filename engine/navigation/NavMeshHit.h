#pragma once
// The answer of a point query on the navigation mesh.
#include "engine/core/Vector3.h"

namespace engine {

struct NavMeshHit {
    // A point was found (for a raycast: the ray was stopped by an edge).
    bool hit = false;
    Vector3 position;
    float distance = 0.f;
};

}  // namespace engine
