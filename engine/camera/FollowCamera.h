#pragma once
// A camera rig that frames a target group: after every frame it stands at the
// group's centre plus its offset, pushed back along the offset far enough to keep
// the group's box in view, and looks at the centre. With an empty group it stays.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class CameraTargetGroup;

class FollowCamera : public ComponentOf<FollowCamera> {
public:
    CameraTargetGroup* targetGroup() const { return _group.get(); }
    void SetTargetGroup(CameraTargetGroup* group);
    Vector3 offset() const { return _offset; }
    void SetOffset(Vector3 offset) { _offset = offset; }
    // Places the rig at once.
    void Frame();

    void Deserialize(SceneReader& reader) override;
    void OnCloned(const CloneMap& map) override;

protected:
    void LateUpdate() override { Frame(); }

private:
    Ref<CameraTargetGroup> _group;
    Vector3 _offset{0.f, 10.f, -10.f};
};

}  // namespace engine
