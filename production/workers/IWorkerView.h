#pragma once
// What a hired walking character's model asks of its view: walking to a point
// on the navigation mesh and its speed.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "hunt/units/IMovedUnitView.h"

namespace zorez::production {

class IWorkerView : public virtual interfaces::IMovedUnitView {
public:
    // Ends on arrival; the token aborts the walk.
    virtual engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) = 0;
    // World units per second.
    virtual void SetSpeed(float speed) = 0;
};

}  // namespace zorez::production
