/*
 * Drives the focus camera through its view: a target goes into the group and the camera comes on,
 * and taking targets out can switch it off.
 */
#include "hunt/camera/CameraService.h"

#include "engine/async/Awaiters.h"

namespace zorez::camera {

// Starts hidden, whatever state the scene was saved in.
CameraService::CameraService(std::shared_ptr<ICameraServiceView> view) : _view(std::move(view)) { Hide(); }

CameraService& CameraService::Add(engine::Transform* target, bool isShow) {
    Show();
    _view->AddTarget(target);
    if (isShow) Show();
    return *this;
}

CameraService& CameraService::Remove(engine::Transform* target) {
    _view->RemoveTarget(target);
    // Overlapping timed shows share the group, so the first to end must not switch the camera off
    // for the others.
    if (!_view->IsHasTargets()) Hide();
    return *this;
}

CameraService& CameraService::Clear() {
    _view->ClearTargets();
    return Hide();
}

engine::Task<> CameraService::AddAsync(engine::Transform* target, float duration, engine::CancellationToken token) {
    auto self = shared_from_this();
    Add(target, true);
    co_await engine::Delay(duration, token);
    Remove(target);
}

CameraService& CameraService::Show() {
    _view->SetActive(true);
    return *this;
}

CameraService& CameraService::Hide() {
    _view->SetActive(false);
    return *this;
}

}  // namespace zorez::camera
