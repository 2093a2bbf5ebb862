#pragma once
// A 4 x 4 matrix in column-major order, as OpenGL reads it: object placement
// and the camera's view and projection. View space is the camera's own: +x
// right, +y up, +z forward (depth in front of the camera).
#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

class Camera;

class Matrix4 {
public:
    static Matrix4 Identity();
    // Scale, then rotation, then translation.
    static Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    // World to the camera's view space.
    static Matrix4 ViewOf(const Camera& camera);
    // View space to clip space, matching the camera's viewport projection.
    static Matrix4 ProjectionOf(const Camera& camera);

    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(Vector4 v) const;
    // A point through the matrix with the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;

    float& at(int row, int column) { return _m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return _m[static_cast<std::size_t>(column * 4 + row)]; }
    const float* data() const { return _m.data(); }

private:
    std::array<float, 16> _m{};
};

}  // namespace engine
