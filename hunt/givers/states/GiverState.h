#pragma once
// A behaviour state of one giver, with the helpers every giver state shares.
#include <memory>
#include <optional>

#include "engine/core/Vector3.h"
#include "framework/statemachine/UnitState.h"
#include "hunt/givers/GiverController.h"

namespace zorez::givers {

class GiverState : public statemachines::UnitState<std::shared_ptr<GiverController>> {
public:
    using UnitState::UnitState;

protected:
    GiverController& Giver() const { return *Unit(); }
    IGiverView& View() const { return Unit()->View(); }
    const GiverData& Data() const { return Unit()->Data(); }
    // The nearest mesh point within 1 unit of a random point of the home area.
    std::optional<engine::Vector3> SampleHomeArea() const;
    // The nearest mesh point within 1 unit of the point, over all areas.
    static std::optional<engine::Vector3> SampleMesh(engine::Vector3 point);
};

}  // namespace zorez::givers
