#pragma once
// A camera on a scene object, looking along its transform's forward (+z) with
// +y up. Headless every camera renders to the whole screen (Screen: 1080 x 1920
// portrait), so its aspect is the screen's. Cameras are switched on and off by
// their object's active flag or their enabled flag.
//
// Viewport points run from (0, 0) at the lower left of the view to (1, 1) at the
// upper right, with z the depth in front of the camera in world units; screen
// points are the same in pixels.
#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public ComponentOf<Camera> {
public:
    // The first enabled camera marked main on an active object of the loaded scenes; null when none.
    static Camera* main();
    // The main camera, else the first enabled camera on an active object; null when there is none.
    static Camera* MainOrFirst();

    bool isMain() const { return _isMain; }
    void SetMain(bool v) { _isMain = v; }
    // Vertical field of view, degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float v) { _near = v; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float v) { _far = v; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool v) { _orthographic = v; }
    // Half the view's height in world units, for an orthographic camera.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float v) { _orthographicSize = v; }
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the near plane through the viewport point (z ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // Whether the box is at least partly inside the view volume (between the near and far planes).
    bool IsInViewVolume(const Bounds& bounds) const;

    void Deserialize(SceneReader& reader) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The only awake camera on an active object that passes; with none or
    // several, the first in scene order (which also sees cameras not awake yet).
    template <class Pass>
    static Camera* First(Pass pass);

    struct Plane {
        Vector3 normal;
        float distance;
    };
    // The six planes of the view volume in world space, normals pointing inward.
    std::array<Plane, 6> ViewPlanes() const;
    // Half the view's width and height at depth 1 (perspective) or in world units (orthographic).
    float HalfHeight() const;

    bool _isMain = false;
    float _fieldOfView = 60.f;
    float _near = 0.3f;
    float _far = 1000.f;
    bool _orthographic = false;
    float _orthographicSize = 5.f;
};

}  // namespace engine
