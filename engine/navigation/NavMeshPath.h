#pragma once
// A path over the navigation mesh: its corners from start to end.
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;

    // The length of the polyline through the corners.
    float Length() const;
};

}  // namespace engine
