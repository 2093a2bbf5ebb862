#pragma once
// Builds the behaviour machine of a giver kind; the machine starts its first
// state at once.
#include <memory>

namespace zorez::givers {

class GiverController;
class GiverStateMachine;

class BaseStateMachineProvider {
public:
    virtual ~BaseStateMachineProvider() = default;
    virtual std::shared_ptr<GiverStateMachine> GetStateMachine(
        const std::shared_ptr<GiverController>& giver) const = 0;
};

}  // namespace zorez::givers
