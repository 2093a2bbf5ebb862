/*
 * Looks the camera up once, on waking, and copies its forward direction in each late update;
 * without a camera the rotation stays untouched.
 */
#include "framework/tools/RotateToCamera.h"

#include "engine/camera/Camera.h"

namespace zorez::tools {

void RotateToCamera::Awake() {
    if (engine::Camera* cam = engine::Camera::MainOrFirst())
        _cameraTransform = engine::Ref<engine::Transform>(cam->transform());
}

void RotateToCamera::LateUpdate() {
    if (engine::Transform* cam = _cameraTransform.get())
        transform()->SetForward(cam->forward());
}

}  // namespace zorez::tools
