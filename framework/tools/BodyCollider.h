/*
 * Looks the collider up once in Awake and keeps the reference, so a collider added to the object
 * later is not picked up.
 */
#pragma once
// Exposes its object's collider.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class BodyCollider : public engine::ComponentOf<BodyCollider> {
public:
    engine::Collider* Collider() const { return _collider.get(); }

protected:
    void Awake() override { _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>()); }

private:
    engine::Ref<engine::Collider> _collider;
};

}  // namespace zorez::tools
