/*
 * Reads the kinematic flag from scene data, handing the reader the current value.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/scene/SceneReader.h"

namespace engine {

void Rigidbody::Deserialize(SceneReader& reader) {
    _isKinematic = reader.Bool("isKinematic", _isKinematic);
}

}  // namespace engine
