/*
 * Builds the placement, view and projection matrices and multiplies them. Vectors are columns, so
 * in a product the right-hand matrix acts first: projection * view * placement takes a model point
 * to clip space. A new Matrix4 is all zeros, so each builder sets just the cells it needs.
 */
#include "engine/display/Matrix4.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}  // namespace

Matrix4 Matrix4::Identity() {
    Matrix4 m;
    for (int i = 0; i < 4; ++i) m.at(i, i) = 1.f;
    return m;
}

Matrix4 Matrix4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    Matrix4 m;
    // Each column is where a unit axis lands. With no rotation, scale (2, 1, 1) and translation
    // (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
    const Vector3 axes[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                             rotation * Vector3::Forward() * scale.z};
    for (int c = 0; c < 3; ++c) {
        m.at(0, c) = axes[c].x;
        m.at(1, c) = axes[c].y;
        m.at(2, c) = axes[c].z;
    }
    m.at(0, 3) = translation.x;
    m.at(1, 3) = translation.y;
    m.at(2, 3) = translation.z;
    m.at(3, 3) = 1.f;
    return m;
}

Matrix4 Matrix4::ViewOf(const Camera& camera) {
    Transform* t = camera.transform();
    if (!t)
        return Identity();
    // The inverse of rotating and then moving is to move back and then rotate back, hence the
    // rotated negative position. The transform's scale is left out. An unrotated camera at z -10
    // sees the origin at depth 10.
    Quaternion inverse = t->rotation().Inverse();
    Matrix4 m = TRS(Vector3::Zero(), inverse, Vector3::One());
    Vector3 moved = inverse * (-t->position());
    m.at(0, 3) = moved.x;
    m.at(1, 3) = moved.y;
    m.at(2, 3) = moved.z;
    return m;
}

Matrix4 Matrix4::ProjectionOf(const Camera& camera) {
    const float n = camera.nearClipPlane();
    const float f = camera.farClipPlane();
    // Half the view's height: the orthographic size, or its extent at depth 1, which is 1 for a 90
    // degree field of view.
    const float h = camera.orthographic() ? camera.orthographicSize()
                                          : std::tan(camera.fieldOfView() * 0.5f * kDegToRad);
    const float w = h * camera.aspect();
    Matrix4 m;
    m.at(0, 0) = 1.f / w;
    m.at(1, 1) = 1.f / h;
    if (camera.orthographic()) {
        m.at(2, 2) = 2.f / (f - n);
        m.at(2, 3) = -(f + n) / (f - n);
        m.at(3, 3) = 1.f;
    } else {
        // Depth maps to -1 at the near plane and 1 at the far one. With near 1 and far 3 the terms
        // are 2 and -3, so z 1 gives -1 / 1 and z 3 gives 3 / 3. Clip w is +z because view space
        // looks along +z.
        m.at(2, 2) = (f + n) / (f - n);
        m.at(2, 3) = -2.f * f * n / (f - n);
        m.at(3, 2) = 1.f;
    }
    return m;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * other.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vector4 Matrix4::operator*(Vector4 v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) out[row] += at(row, k) * in[k];
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4::MultiplyPoint(Vector3 point) const {
    Vector4 p = *this * Vector4{point.x, point.y, point.z, 1.f};
    // A w of zero has no finite point, so the division is skipped by using 1.
    const float w = p.w == 0.f ? 1.f : p.w;
    return {p.x / w, p.y / w, p.z / w};
}

}  // namespace engine
