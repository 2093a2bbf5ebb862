/*
 * Finds the camera in use and converts points between world, viewport and screen space. Awake and
 * OnDestroy maintain the list that First searches before it turns to a scene query. The
 * projections share HalfHeight and aspect: WorldToViewportPoint divides by the half extents and
 * ViewportToWorldPoint multiplies by them, while the screen variants only scale by the pixel size.
 * ViewPlanes builds the view volume from the same extents for IsInViewVolume.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
// Smallest depth used in the perspective divide, so that a point level with the eye does not
// divide by zero.
constexpr float kMinDepth = 1e-6f;
// Every awake camera, so that finding one costs the number of cameras, not of objects.
std::vector<Camera*> g_awakeCameras;
}  // namespace

void Camera::Awake() { g_awakeCameras.push_back(this); }

// Without this the list would keep a pointer to a destroyed camera.
void Camera::OnDestroy() { std::erase(g_awakeCameras, this); }

template <class Pass>
Camera* Camera::First(Pass pass) {
    Engine* e = Engine::TryCurrent();
    if (!e)
        return nullptr;
    Camera* only = nullptr;
    int passing = 0;
    for (Camera* c : g_awakeCameras)
        if (c->IsAlive() && c->gameObject() && c->gameObject()->activeInHierarchy() && pass(c)) {
            only = c;
            ++passing;
        }
    // The list is in waking order, not scene order, so it can only answer when exactly one camera
    // passes. Otherwise the scene query decides.
    if (passing == 1)
        return only;
    for (Camera* c : e->FindObjectsByType<Camera>())
        if (pass(c))
            return c;
    return nullptr;
}

Camera* Camera::main() {
    return First([](const Camera* c) { return c->enabled() && c->isMain(); });
}

Camera* Camera::MainOrFirst() {
    if (Camera* m = main())
        return m;
    return First([](const Camera* c) { return c->enabled(); });
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    // Cast before dividing: 1080 / 1920 is 0 in integers but 0.5625 in floats.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::HalfHeight() const {
    // The default 60 degrees give tan(30 degrees), about 0.577, which perspective callers multiply
    // by the depth to get world units.
    return _orthographic ? _orthographicSize : std::tan(_fieldOfView * 0.5f * kDegToRad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Transform* t = transform();
    if (!t)
        return {};
    // Into camera space: x to the right, y up, z the depth. The transform's scale plays no part.
    Vector3 local = t->rotation().Inverse() * (world - t->position());
    float h = HalfHeight();
    float w = h * aspect();
    // With a half height of 5, a point 2.5 above the axis lands at 0.5 + 2.5 / 5 * 0.5 = 0.75.
    if (_orthographic)
        return {0.5f + local.x / w * 0.5f, 0.5f + local.y / h * 0.5f, local.z};
    // Keeps the sign, so a point just behind the eye stays behind. The z returned is the
    // unadjusted depth, negative behind the camera.
    float z = std::fabs(local.z) < kMinDepth ? (local.z < 0.f ? -kMinDepth : kMinDepth) : local.z;
    return {0.5f + local.x / (z * w) * 0.5f, 0.5f + local.y / (z * h) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Transform* t = transform();
    if (!t)
        return {};
    float h = HalfHeight();
    float w = h * aspect();
    // Maps 0 to 1 onto -1 to 1: 0.75 becomes 0.5, which at a half height of 5 is 2.5 units up.
    float sx = (viewport.x - 0.5f) * 2.f;
    float sy = (viewport.y - 0.5f) * 2.f;
    // In perspective the offset grows with depth, so at depth 0 every viewport point gives the
    // camera's own position.
    Vector3 local = _orthographic ? Vector3{sx * w, sy * h, viewport.z}
                                  : Vector3{sx * w * viewport.z, sy * h * viewport.z, viewport.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Transform* t = transform();
    if (!t)
        return Ray({}, Vector3::Forward());
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    // Orthographic rays run parallel, while perspective ones fan out from the eye. The perspective
    // direction needs a near distance other than 0, or the near point would be the eye itself.
    if (_orthographic)
        return Ray(nearPoint, t->forward());
    return Ray(nearPoint, nearPoint - t->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), 0.f});
}

std::array<Camera::Plane, 6> Camera::ViewPlanes() const {
    Transform* t = transform();
    Vector3 pos = t ? t->position() : Vector3::Zero();
    Vector3 forward = t ? t->forward() : Vector3::Forward();
    Vector3 right = t ? t->right() : Vector3::Right();
    Vector3 up = t ? t->up() : Vector3::Up();
    float h = HalfHeight();
    float w = h * aspect();
    // Stored so that Dot(normal, p) + distance is 0 on the plane and positive on its inner side.
    auto through = [](Vector3 normal, Vector3 point) { return Plane{normal, -Vector3::Dot(normal, point)}; };
    std::array<Plane, 6> planes;
    if (_orthographic) {
        planes[0] = through(right, pos - right * w);
        planes[1] = through(-right, pos + right * w);
        planes[2] = through(up, pos - up * h);
        planes[3] = through(-up, pos + up * h);
    } else {
        // Each side plane holds the eye; its normal leans from the side toward the view axis.
        planes[0] = through((right + forward * w).Normalized(), pos);
        planes[1] = through((-right + forward * w).Normalized(), pos);
        planes[2] = through((up + forward * h).Normalized(), pos);
        planes[3] = through((-up + forward * h).Normalized(), pos);
    }
    planes[4] = through(forward, pos + forward * _near);
    planes[5] = through(-forward, pos + forward * _far);
    return planes;
}

bool Camera::IsInViewVolume(const Bounds& bounds) const {
    for (const Plane& p : ViewPlanes()) {
        Vector3 e = bounds.extents;
        // The corner of the box furthest along the inward normal. If even this one is outside the
        // plane, the whole box is, and one such plane is enough to reject it.
        Vector3 farthest =
            bounds.center + Vector3{p.normal.x >= 0.f ? e.x : -e.x, p.normal.y >= 0.f ? e.y : -e.y,
                                    p.normal.z >= 0.f ? e.z : -e.z};
        if (Vector3::Dot(p.normal, farthest) + p.distance < 0.f)
            return false;
    }
    return true;
}

void Camera::Deserialize(SceneReader& reader) {
    _isMain = reader.Bool("main", _isMain);
    _fieldOfView = reader.Float("fieldOfView", _fieldOfView);
    _near = reader.Float("nearClipPlane", _near);
    _far = reader.Float("farClipPlane", _far);
    _orthographic = reader.Bool("orthographic", _orthographic);
    _orthographicSize = reader.Float("orthographicSize", _orthographicSize);
}

}  // namespace engine
