#pragma once
// The focus camera of an island: a follow camera framing a target group, shown
// by switching its object on and off. Each target gets weight 1 and the view's
// radius.
//
// Authored fields: "_radius" (2 when not set), "_targetGroup" (the group the
// follow camera frames), "_focusCamera" (object paths).
#include "engine/camera/CameraTargetGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/camera/ICameraServiceView.h"

namespace zorez::camera {

class CameraServiceView : public engine::ComponentOf<CameraServiceView>, public ICameraServiceView {
public:
    void SetActive(bool isActive) override;
    void AddTarget(engine::Transform* target) override;
    void RemoveTarget(engine::Transform* target) override;
    void ClearTargets() override;
    bool IsHasTargets() const override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    float _radius = 2.f;
    engine::Ref<engine::CameraTargetGroup> _targetGroup;
    engine::Ref<engine::GameObject> _focusCamera;
};

}  // namespace zorez::camera
