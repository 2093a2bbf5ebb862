#pragma once
// The view of a hired character that walks the island on the navigation mesh
// (storage workers, miners). Its controller drives it only through this.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "hunt/units/IMovedUnitView.h"

namespace zorez::production {

class IWorkerView : public virtual interfaces::IMovedUnitView {
public:
    // Ends on arrival; the token aborts the walk (the task ends cancelled).
    virtual engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) = 0;
    // World units per second.
    virtual void SetSpeed(float speed) = 0;
};

}  // namespace zorez::production
