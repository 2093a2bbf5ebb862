#pragma once
// One piece of a navigation surface: a convex outline on the ground plane
// raised between two heights. Ground pieces are walked on (their top face);
// blocking pieces cut their footprint out of the ground they stand on.
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

struct NavMeshPiece {
    // Corners of the top face in order (either winding), at least three, convex.
    std::vector<Vector3> top;
    // Lowest and highest point of the piece.
    float bottom = 0.f;
    float height = 0.f;

    // An axis-aligned box.
    static NavMeshPiece Box(Vector3 center, Vector3 size);
    // A convex polygon given as (x, z) corners, from bottom to bottom + height.
    static NavMeshPiece Prism(const std::vector<Vector3>& corners, float bottom, float height);
    // What is wrong with the piece, or empty when it can be built.
    std::string Problem() const;
};

}  // namespace engine
