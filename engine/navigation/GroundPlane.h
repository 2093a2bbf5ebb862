#pragma once
// Small vector helpers of the navigation code, which works on the ground plane.
#include <cmath>

#include "engine/core/Vector3.h"

namespace engine::ground {

inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The vector without its height.
inline Vector3 Flat(Vector3 v) { return {v.x, 0.f, v.z}; }

}  // namespace engine::ground
