/*
 * Each call to Frame reads the group's centre and box afresh, so only the group reference and the
 * offset carry over from one frame to the next.
 */
#include "engine/camera/FollowCamera.h"

#include <algorithm>

#include "engine/camera/CameraTargetGroup.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace engine {

void FollowCamera::SetTargetGroup(CameraTargetGroup* group) {
    _group = Ref<CameraTargetGroup>(group);
}

void FollowCamera::Frame() {
    CameraTargetGroup* group = _group.get();
    Transform* t = transform();
    if (!group || !t || group->IsEmpty())
        return;
    Vector3 center = group->Center();
    float reach = group->BoundingBox().extents.Magnitude();
    float distance = _offset.Magnitude();
    // Only the length changes, not the direction: with a half-diagonal of 10, the default offset
    // grows from about 14.1 to 20. A near-zero offset has no direction to stretch and stays as it
    // is.
    Vector3 offset = distance > 1e-5f ? _offset * (std::max(distance, reach * 2.f) / distance) : _offset;
    t->SetPosition(center + offset);
    if (offset.SqrMagnitude() > 1e-10f)
        t->LookAt(center);
}

void FollowCamera::Deserialize(SceneReader& reader) {
    _offset = reader.Vec3("offset", _offset);
    reader.ComponentRef("targetGroup", _group);
}

void FollowCamera::OnCloned(const CloneMap& map) {
    _group = map.Remap(_group);
}

}  // namespace engine
