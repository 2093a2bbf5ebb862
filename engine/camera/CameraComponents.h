#pragma once
namespace engine {

// Lets scene descriptions name Camera, CameraTargetGroup and FollowCamera.
void RegisterCameraComponents();

}  // namespace engine
