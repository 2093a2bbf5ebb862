#pragma once
// Runs Disabled on every disable except the teardown at application quit.
#include "framework/singletons/ProtectedDisableable.h"

namespace zorez::tools {

class QuitChecker : public ProtectedDisableable {
protected:
    void OnDisable() override;
    // Overrides call the base.
    void OnApplicationQuit() override;
    virtual void Disabled() {}

private:
    bool _isQuit = false;
};

}  // namespace zorez::tools
