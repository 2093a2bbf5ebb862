/*
 * World position, rotation and scale are worked out on demand: each read climbs the parent chain
 * and combines the local values, and the world setters convert back through the parent. SetParent
 * rewires the owning lists, the parent pointer and the scene, then recomputes the local values if
 * the world pose must stay. The child and sibling methods read the game objects' own lists, so the
 * hierarchy has no second copy here.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* g = gameObject();
    return g && g->parent() ? g->parent()->transform() : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? (p->rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    // World is parent times local, so the local rotation is the parent's inverse times world, in
    // that order.
    Transform* p = parent();
    _localRotation = p ? (p->rotation().Inverse() * world).Normalized() : world.Normalized();
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = lossyScale();
    // Undoes TransformPoint in reverse: offset, rotation, then scale. With position (10,0,0),
    // scale 2 and no rotation, world (14,0,0) gives local (2,0,0).
    Vector3 v = rotation().Inverse() * (world - position());
    // An axis scaled to zero has no inverse, so it yields 0 instead of a division by zero.
    auto safe = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self) return;
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parent()) return;
    // IsChildOf counts the transform itself, so this refuses both self-parenting and cycles, which
    // would make the parent walks endless.
    if (newParent && newParent->IsChildOf(this)) return;

    // Read before the parent pointer changes, since these values depend on the old chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = self->activeInHierarchy();

    // Holds the object while it stands in neither list.
    auto keep = std::static_pointer_cast<GameObject>(self->shared_from_this());
    Scene* scene = self->scene();
    if (GameObject* old = self->parent()) {
        old->_children.Remove(self);
    } else if (scene) {
        scene->_roots.Remove(self);
    }
    self->_parent = target;
    // Without a new parent the object stays in its current scene and joins its roots.
    Scene* newScene = target ? target->scene() : scene;
    if (target) {
        target->_children.Add(keep);
    } else if (newScene) {
        newScene->_roots.Add(keep);
    }
    if (newScene != scene) self->ForEachInHierarchy([newScene](GameObject* g) { g->_scene = newScene; });

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = target ? target->transform()->lossyScale() : Vector3::One();
        // A zero parent scale cannot be divided out, so the world value is kept. World scale 2
        // under a parent of scale 4 gives local 0.5.
        auto safe = [](float a, float b) { return b == 0.f ? a : a / b; };
        _localScale = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
    }

    // The new ancestors may differ in active state, so the engine is told only when the result
    // changed.
    bool nowActive = self->activeInHierarchy();
    if (Engine* e = Engine::TryCurrent(); e && wasActive != nowActive) {
        if (nowActive)
            e->Activate(self);
        else
            e->Deactivate(self);
    }
}

int Transform::childCount() const {
    GameObject* g = gameObject();
    return g ? static_cast<int>(g->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* g = gameObject();
    if (!g || index < 0 || index >= static_cast<int>(g->children().size())) return nullptr;
    return g->children()[static_cast<std::size_t>(index)]->transform();
}

// Takes one name per round, and the first child that matches wins. An empty path or a miss gives
// null; "a/" finds the same child as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->children())
            if (child->name() == head) {
                next = child->transform();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

ObjectList* Transform::SiblingsOf(GameObject* g) {
    if (g->parent()) return &g->parent()->_children;
    if (g->scene()) return &g->scene()->_roots;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* g = gameObject();
    ObjectList* list = g ? SiblingsOf(g) : nullptr;
    return list ? std::max(0, list->IndexOf(g)) : 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* g = gameObject();
    ObjectList* list = g ? SiblingsOf(g) : nullptr;
    if (list) list->Move(g, static_cast<std::size_t>(std::max(0, index)));
}

// An index far beyond real lists; Move has to take it as the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
