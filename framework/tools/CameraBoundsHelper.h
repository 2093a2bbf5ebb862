#pragma once
// Points at the edge of what a camera looking down at the ground sees: the
// view's corners on a horizontal plane, and points just outside its edges.
#include <array>

#include "engine/camera/Camera.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace zorez::tools::camera_tools {

class CameraBoundsHelper {
public:
    CameraBoundsHelper() = delete;

    // The points below lie this far (3 units) off the view's edge.
    static constexpr float SpawnOffset = -3.f;

    // The rays through the viewport corners (0,0), (1,0), (1,1), (0,1) cut with the plane at that height.
    static std::array<engine::Vector3, 4> GetCameraGroundCornersAtHeight(const engine::Camera& camera,
                                                                         float heightY);
    // A ray (almost) parallel to the plane gives its point 1000 units away.
    static engine::Vector3 GetRayPlaneIntersection(const engine::Ray& ray, float planeY);
    // A uniform point on a random edge of the view at the position's height, 3 units outside.
    static engine::Vector3 GetRandomWallPointOutsideView(const engine::Camera& camera,
                                                         engine::Vector3 position);
    // Where the player's forward ray leaves the view, 3 units back inside (10 units ahead when it never
    // does).
    static engine::Vector3 GetWallPointByPlayerDirection(const engine::Camera& camera,
                                                         engine::Vector3 playerPosition,
                                                         engine::Vector3 playerForwardDirection);
    // The same with the forward turned by a uniform angle within ±randomAngle degrees about the vertical.
    static engine::Vector3 GetWallPointByPlayerDirection(const engine::Camera& camera,
                                                         engine::Vector3 playerPosition,
                                                         engine::Vector3 playerForwardDirection,
                                                         float randomAngle);
};

}  // namespace zorez::tools::camera_tools
