#pragma once
// Stands still for a wait asked anew at every entry.
#include <functional>

#include "hunt/givers/states/GiverState.h"

namespace zorez::givers {

class WaitState : public GiverState {
public:
    WaitState(std::function<float()> duration, std::shared_ptr<GiverController> controller)
        : GiverState(std::move(controller)), _duration(std::move(duration)) {}

    void Start() override;
    engine::Task<> Execute(engine::CancellationToken cancellationToken) override;
    void Stop() override {}

private:
    std::function<float()> _duration;
};

}  // namespace zorez::givers
