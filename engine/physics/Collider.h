#pragma once
// A collision shape: headless, a box around the object's position (its size
// scaled with the object) that only reports where it is.
#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public ComponentOf<Collider> {
public:
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }
    Bounds bounds() const;

    void Deserialize(SceneReader& reader) override;

private:
    Vector3 _size = Vector3::One();
};

}  // namespace engine
