#pragma once
// A weighted group of transforms that a follow camera frames. Each member has a
// weight (its pull on the group's centre) and a radius (the room kept around it).
// A destroyed member drops out of the group.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

struct CameraTargetMember {
    Ref<Transform> target;
    float weight = 1.f;
    float radius = 0.f;
};

class CameraTargetGroup : public ComponentOf<CameraTargetGroup> {
public:
    // A transform already in the group keeps its one entry, with the new weight and radius.
    void AddMember(Transform* target, float weight, float radius);
    void RemoveMember(Transform* target);
    // The member's index, or -1.
    int FindMember(Transform* target) const;
    void Clear() { _members.clear(); }
    // Members still alive.
    int memberCount() const;
    // No living member with a positive weight.
    bool IsEmpty() const;
    const std::vector<CameraTargetMember>& members() const { return _members; }

    // The weighted mean of the members' positions; the group's own position when empty.
    Vector3 Center() const;
    // The box around every member's sphere; at the group's position when empty.
    Bounds BoundingBox() const;

    void OnCloned(const CloneMap& map) override;

private:
    void Prune();

    std::vector<CameraTargetMember> _members;
};

}  // namespace engine
