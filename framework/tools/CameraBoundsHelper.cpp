/*
 * Projects the four viewport corners onto a horizontal plane and treats the resulting
 * quadrilateral as the visible ground. One method picks a random point along its outline, the
 * other follows the player's heading to the edge it crosses. Both work at the height of the
 * position passed in and shift the result by SpawnOffset, whose negative sign decides the
 * direction.
 */
#include "framework/tools/CameraBoundsHelper.h"

#include <cmath>
#include <limits>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace zorez::tools::camera_tools {
namespace {
using engine::Vector3;

constexpr float kParallel = 0.0001f;
constexpr float kFarAway = 1000.f;
constexpr float kAhead = 10.f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0.f, v.z};
}
}  // namespace

std::array<Vector3, 4> CameraBoundsHelper::GetCameraGroundCornersAtHeight(const engine::Camera& camera,
                                                                          float heightY) {
    const Vector3 viewport[4] = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 0.f}};
    std::array<Vector3, 4> corners;
    for (int i = 0; i < 4; ++i)
        corners[static_cast<std::size_t>(i)] =
            GetRayPlaneIntersection(camera.ViewportPointToRay(viewport[i]), heightY);
    return corners;
}

Vector3 CameraBoundsHelper::GetRayPlaneIntersection(const engine::Ray& ray, float planeY) {
    if (std::fabs(ray.direction.y) < kParallel)
        return ray.GetPoint(kFarAway);
    // From height 10 with direction.y -0.5 to a plane at 0, the distance is -10 / -0.5 = 20.
    float distance = (planeY - ray.origin.y) / ray.direction.y;
    return ray.GetPoint(distance);
}

Vector3 CameraBoundsHelper::GetRandomWallPointOutsideView(const engine::Camera& camera, Vector3 position) {
    auto corners = GetCameraGroundCornersAtHeight(camera, position.y);
    int edge = engine::Random::Range(0, 4);
    Vector3 a = corners[static_cast<std::size_t>(edge)];
    Vector3 b = corners[static_cast<std::size_t>((edge + 1) % 4)];
    Vector3 point = Vector3::Lerp(a, b, engine::Random::Value());
    Vector3 along = Flat(b - a).Normalized();
    // The corners run in a loop, so one fixed turn serves all the edges: a near edge along (1,0,0)
    // gives (0,0,-1), towards the viewer.
    Vector3 outward{along.z, 0.f, -along.x};
    // SpawnOffset is -3, so negating it moves the point 3 units along outward.
    return point + outward * -SpawnOffset;
}

Vector3 CameraBoundsHelper::GetWallPointByPlayerDirection(const engine::Camera& camera,
                                                          Vector3 playerPosition,
                                                          Vector3 playerForwardDirection) {
    Vector3 forward = Flat(playerForwardDirection).Normalized();
    // Stays the answer when no edge passes the tests below.
    Vector3 result = playerPosition + forward * kAhead;
    auto corners = GetCameraGroundCornersAtHeight(camera, playerPosition.y);
    Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < 4; ++i) {
        Vector3 a = corners[i];
        Vector3 b = corners[(i + 1) % 4];
        Vector3 edge = Flat(b - a);
        // An edge of almost no length has no usable normal and would divide by about zero below.
        if (edge.SqrMagnitude() < kParallel * kParallel)
            continue;
        Vector3 normal = Vector3{edge.z, 0.f, -edge.x}.Normalized();
        // Turns the normal away from the centre, whichever way the corners run.
        if (Vector3::Dot(normal, Flat((a + b) * 0.5f - centre)) < 0.f)
            normal = -normal;
        float facing = Vector3::Dot(forward, normal);
        if (std::fabs(facing) < kParallel)
            continue;
        // Distance along the heading, not straight to the edge: 6 units from the edge line with
        // facing 0.5 gives 12.
        float distance = Vector3::Dot(Flat(a - playerPosition), normal) / facing;
        if (distance < 0.f)
            continue;
        Vector3 hit = playerPosition + forward * distance;
        // The hit's place on the edge, 0 at a and 1 at b; outside that range the heading meets the
        // edge's line but not the edge itself.
        float along = Vector3::Dot(Flat(hit - a), edge) / edge.SqrMagnitude();
        if (along < 0.f || along > 1.f || distance >= nearest)
            continue;
        nearest = distance;
        // The normal points outward and SpawnOffset is negative, so this moves the point inward.
        result = hit + normal * SpawnOffset;
    }
    return result;
}

Vector3 CameraBoundsHelper::GetWallPointByPlayerDirection(const engine::Camera& camera,
                                                          Vector3 playerPosition,
                                                          Vector3 playerForwardDirection, float randomAngle) {
    float angle = engine::Random::Range(-randomAngle, randomAngle);
    // Only the heading turns; the player's position is unchanged.
    Vector3 turned = engine::Quaternion::AngleAxis(angle, Vector3::Up()) * playerForwardDirection;
    return GetWallPointByPlayerDirection(camera, playerPosition, turned);
}

}  // namespace zorez::tools::camera_tools
