/*
 * Binds the camera types to the names scene descriptions use; changing a string here breaks the
 * scenes that name it.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/FollowCamera.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CameraTargetGroup>("CameraTargetGroup");
    ComponentRegistry::Register<FollowCamera>("FollowCamera");
}

}  // namespace engine
