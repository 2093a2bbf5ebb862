#pragma once
// The focus camera: switched on and off, framing a group of targets.
namespace engine {
class Transform;
}

namespace zorez::camera {

class ICameraServiceView {
public:
    virtual ~ICameraServiceView() = default;
    virtual void SetActive(bool isActive) = 0;
    virtual void AddTarget(engine::Transform* target) = 0;
    virtual void RemoveTarget(engine::Transform* target) = 0;
    virtual void ClearTargets() = 0;
    virtual bool IsHasTargets() const = 0;
};

}  // namespace zorez::camera
