#pragma once
// Runs Enabled on every enable and Started on the first, once the data root
// exists (waiting frame by frame for it when it does not yet), and Disabled
// on disable, except at application quit.
#include <optional>

#include "framework/singletons/ProtectedDisableable.h"

namespace zorez::tools {

class InitializationWaiter : public ProtectedDisableable {
public:
    // Runs Enabled, then Started if it has not run yet.
    void EventCanBeEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Overrides call the base.
    void OnApplicationQuit() override;

    virtual void Disabled() {}
    virtual void Enabled() {}
    virtual void Started() {}

private:
    std::optional<engine::RoutineId> _waitRoutine;
    bool _isQuit = false;
    bool _isStarted = false;
};

}  // namespace zorez::tools
