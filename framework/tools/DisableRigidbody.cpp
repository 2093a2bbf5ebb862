/*
 * Ties a body's kinematic flag to the component's enabled state. Enabling clears the flag and
 * disabling sets it; a missing body is skipped in both.
 */
#include "framework/tools/DisableRigidbody.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

void DisableRigidbody::OnEnable() {
    if (engine::Rigidbody* body = _rigidbody.get())
        body->SetKinematic(false);
}

// Sets the flag outright and does not restore an earlier value, so a body that was kinematic
// before enabling is not remembered.
void DisableRigidbody::OnDisable() {
    if (engine::Rigidbody* body = _rigidbody.get())
        body->SetKinematic(true);
}

void DisableRigidbody::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_rigidbody", _rigidbody);
}

void DisableRigidbody::OnCloned(const engine::CloneMap& map) {
    _rigidbody = map.Remap(_rigidbody);
}

}  // namespace zorez::tools
