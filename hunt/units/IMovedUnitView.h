#pragma once
// The view of a unit that walks on the navigation mesh.
#include "engine/core/Vector3.h"
#include "hunt/units/IUnitView.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace zorez::interfaces {

class IMovedUnitView : public virtual IUnitView {
public:
    // Moves the agent by the offset, kept on the mesh.
    virtual void Move(engine::Vector3 direction) = 0;
    // Warps the agent to the position.
    virtual void SetPosition(engine::Vector3 position) = 0;
    virtual void SetForward(engine::Vector3 direction) = 0;
    virtual engine::Transform* Transform() const = 0;
    virtual engine::NavMeshAgent* Agent() const = 0;
};

}  // namespace zorez::interfaces
