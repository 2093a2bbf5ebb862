/*
 * Makes box and prism pieces and checks their outlines. Box and Prism accept whatever they are
 * given, so Problem has to be asked before a piece from outside goes into a mesh build, which does
 * not test outlines itself.
 */
#include "engine/navigation/NavMeshPiece.h"

#include <cmath>
#include <string>

#include "engine/navigation/GroundPlane.h"

namespace engine {
namespace {
// Twice the signed area of the triangle in x and z: (0, 0), (1, 0), (1, 1) gives 1, and the
// reverse order gives -1.
float CrossY(Vector3 a, Vector3 b, Vector3 c) { return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x); }
}  // namespace

NavMeshPiece NavMeshPiece::Box(Vector3 center, Vector3 size) {
    float hx = size.x * 0.5f, hz = size.z * 0.5f, topY = center.y + size.y * 0.5f;
    NavMeshPiece piece;
    piece.top = {{center.x - hx, topY, center.z - hz},
                 {center.x + hx, topY, center.z - hz},
                 {center.x + hx, topY, center.z + hz},
                 {center.x - hx, topY, center.z + hz}};
    piece.bottom = center.y - size.y * 0.5f;
    piece.height = size.y;
    return piece;
}

NavMeshPiece NavMeshPiece::Prism(const std::vector<Vector3>& corners, float bottom, float height) {
    NavMeshPiece piece;
    // The y of the given corners is ignored.
    for (Vector3 c : corners) piece.top.push_back({c.x, bottom + height, c.z});
    piece.bottom = bottom;
    piece.height = height;
    return piece;
}

std::string NavMeshPiece::Problem() const {
    if (top.size() < 3) return "a piece needs at least three corners";
    if (!std::isfinite(bottom) || !std::isfinite(height) || height < 0.f) return "the height must be a number of at least 0";
    float sign = 0.f;
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (!ground::IsFinite(top[i])) return "a corner is not a finite number";
        float turn = CrossY(top[i], top[(i + 1) % top.size()], top[(i + 2) % top.size()]);
        // Corners along a straight edge are allowed and do not set the direction; if no corner
        // sets it, the outline has no area.
        if (std::fabs(turn) < 1e-6f) continue;
        if (sign != 0.f && (turn > 0.f) != (sign > 0.f)) return "the outline is not convex";
        sign = turn;
    }
    if (sign == 0.f) return "the outline has no area";
    return {};
}

}  // namespace engine
