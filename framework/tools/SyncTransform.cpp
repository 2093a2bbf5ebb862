/*
 * Follows a target by copying its pose onto this transform in Update; when the target is missing,
 * the transform stays where it last was.
 */
#include "framework/tools/SyncTransform.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

void SyncTransform::Update() {
    engine::Transform* target = _target.get();
    if (!target)
        return;
    transform()->SetPosition(target->position());
    transform()->SetRotation(target->rotation());
}

void SyncTransform::Deserialize(engine::SceneReader& reader) {
    // The scene names a game object, and the transform of that object is stored.
    reader.ObjectRef("_target", [this](engine::GameObject* g) {
        _target = engine::Ref<engine::Transform>(g->transform());
    });
}

void SyncTransform::OnCloned(const engine::CloneMap& map) {
    _target = map.Remap(_target);
}

}  // namespace zorez::tools
