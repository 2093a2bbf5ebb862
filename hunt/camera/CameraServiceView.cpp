/*
 * Carries out the camera service's requests on two scene objects, the target group and the focus
 * camera, both set from authored paths. A reference that is not set turns its request into a
 * no-op.
 */
#include "hunt/camera/CameraServiceView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::camera {

void CameraServiceView::SetActive(bool isActive) {
    if (auto* focus = _focusCamera.get()) focus->SetActive(isActive);
}

void CameraServiceView::AddTarget(engine::Transform* target) {
    if (auto* group = _targetGroup.get()) group->AddMember(target, 1.f, _radius);
}

void CameraServiceView::RemoveTarget(engine::Transform* target) {
    if (auto* group = _targetGroup.get()) group->RemoveMember(target);
}

void CameraServiceView::ClearTargets() {
    if (auto* group = _targetGroup.get()) group->Clear();
}

bool CameraServiceView::IsHasTargets() const {
    auto* group = _targetGroup.get();
    // Without a group the answer is no targets, so removing one still hides the camera.
    return group != nullptr && group->memberCount() > 0;
}

void CameraServiceView::OnCloned(const engine::CloneMap& map) {
    // After cloning, the references must lead to the copy's own group and camera, not the
    // template's.
    _targetGroup = map.Remap(_targetGroup);
    _focusCamera = map.Remap(_focusCamera);
}

void CameraServiceView::Deserialize(engine::SceneReader& reader) {
    _radius = reader.Float("_radius", _radius);
    reader.ComponentRef("_targetGroup", _targetGroup);
    reader.ObjectRef("_focusCamera", [this](engine::GameObject* g) { _focusCamera = engine::Ref<engine::GameObject>(g); });
}

}  // namespace zorez::camera
