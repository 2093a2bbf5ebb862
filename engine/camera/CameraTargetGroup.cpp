/*
 * Keeps a list of weighted targets and computes their weighted centre and enclosing box. A target
 * that is gone reads as null: AddMember and RemoveMember prune such entries, while the const
 * queries skip them. Members with a weight of zero or less stay listed but affect neither centre
 * nor box.
 */
#include "engine/camera/CameraTargetGroup.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"

namespace engine {

void CameraTargetGroup::Prune() {
    _members.erase(std::remove_if(_members.begin(), _members.end(),
                                  [](const CameraTargetMember& m) { return !m.target; }),
                   _members.end());
}

void CameraTargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (!engine::IsAlive(target))
        return;
    Prune();
    // Adding a target again updates its entry, so each target is listed once and not weighted
    // twice.
    if (int at = FindMember(target); at >= 0) {
        _members[static_cast<std::size_t>(at)].weight = weight;
        _members[static_cast<std::size_t>(at)].radius = radius;
        return;
    }
    _members.push_back({Ref<Transform>(target), weight, radius});
}

void CameraTargetGroup::RemoveMember(Transform* target) {
    Prune();
    if (int at = FindMember(target); at >= 0)
        _members.erase(_members.begin() + at);
}

int CameraTargetGroup::FindMember(Transform* target) const {
    // Entries whose target is gone also read as null, so a null argument could otherwise match one
    // of them.
    if (target == nullptr)
        return -1;
    // The index counts dead entries too, so it holds only until the next prune.
    for (std::size_t i = 0; i < _members.size(); ++i)
        if (_members[i].target.get() == target)
            return static_cast<int>(i);
    return -1;
}

int CameraTargetGroup::memberCount() const {
    return static_cast<int>(std::count_if(_members.begin(), _members.end(), [](const CameraTargetMember& m) {
        return static_cast<bool>(m.target);
    }));
}

bool CameraTargetGroup::IsEmpty() const {
    return std::none_of(_members.begin(), _members.end(),
                        [](const CameraTargetMember& m) { return m.target && m.weight > 0.f; });
}

Vector3 CameraTargetGroup::Center() const {
    Vector3 sum;
    float weights = 0.f;
    for (const auto& m : _members) {
        Transform* t = m.target.get();
        if (!t || m.weight <= 0.f)
            continue;
        // Targets at x = 0 with weight 1 and x = 4 with weight 3 give 12 / 4 = 3.
        sum += t->position() * m.weight;
        weights += m.weight;
    }
    // With nothing to weigh, the group's own position stands in and the division by zero is
    // avoided.
    if (weights <= 0.f)
        return transform() ? transform()->position() : Vector3::Zero();
    return sum / weights;
}

Bounds CameraTargetGroup::BoundingBox() const {
    bool any = false;
    Bounds box;
    for (const auto& m : _members) {
        Transform* t = m.target.get();
        if (!t || m.weight <= 0.f)
            continue;
        Vector3 r{m.radius, m.radius, m.radius};
        Vector3 p = t->position();
        if (!any) {
            // The first member replaces the default box instead of growing it. Bounds takes a full
            // size, so a radius of 1.5 gives 3 per side.
            box = Bounds(p, r * 2.f);
            any = true;
        } else {
            box.Encapsulate(p - r);
            box.Encapsulate(p + r);
        }
    }
    if (!any)
        return Bounds(Center(), Vector3::Zero());
    return box;
}

void CameraTargetGroup::OnCloned(const CloneMap& map) {
    // Passes each target through the clone map, so that a group cloned with its targets can follow
    // the copies.
    for (auto& m : _members)
        m.target = map.Remap(m.target);
}

}  // namespace engine
