#pragma once
// The look of a pick-up on the ground.
#include "core/resources/IResBag.h"
#include "engine/core/Vector3.h"


namespace zorez::resources {

class IPickUpView {
public:
    virtual ~IPickUpView() = default;
    virtual void SetPosition(engine::Vector3 position) = 0;
    virtual engine::Vector3 GetPosition() const = 0;
    virtual void OnTimeOut() = 0;
    // Starts the jump into the bag, not waiting for it.
    virtual void OnPickUp(IResBag& bag) = 0;
};

}  // namespace zorez::resources
