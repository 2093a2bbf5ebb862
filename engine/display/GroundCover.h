#pragma once
// Whether the upward faces of opaque boxes fill a camera's whole view, so that
// the scene writes every pixel and the window need not clear its colour first.
// The view is met on the height of the widest such face (every pixel's ray
// crosses it between the near and far planes, inside the four corner rays'
// crossings) and must lie within the faces at that height: the ground pieces
// of an island.
#include <vector>

#include "engine/display/Matrix4.h"

namespace engine {

class Camera;

class GroundCover {
public:
    // boxes: the placements of the unit boxes drawn opaque.
    static bool Covers(const Camera& camera, const std::vector<Matrix4>& boxes);
};

}  // namespace engine
