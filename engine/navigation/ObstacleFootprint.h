#pragma once
// Where an obstacle stands on the ground: a circle, or a rectangle turned
// about the vertical, between two heights.
#include "engine/core/Vector3.h"

namespace engine {

struct ObstacleFootprint {
    bool circle = true;
    Vector3 center;
    // Unit axes of a rectangle on the ground.
    Vector3 axisX = Vector3::Right();
    Vector3 axisZ = Vector3::Forward();
    // Half sizes along the axes; a circle's radius is halfX.
    float halfX = 0.f;
    float halfZ = 0.f;
    float bottom = 0.f;
    float top = 0.f;

    // Radius of a circle around center that holds the footprint.
    float BoundingRadius() const;
    // The flat displacement that takes a circle of that radius at p out of the footprint.
    Vector3 PushOut(Vector3 p, float radius) const;
    // Distance along the ground from p in the unit flat direction dir to the
    // footprint grown by margin (0 when p is inside), or -1 when the ray misses.
    float RayDistance(Vector3 p, Vector3 dir, float margin) const;
};

}  // namespace engine
