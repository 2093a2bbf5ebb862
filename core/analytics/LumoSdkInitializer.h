#pragma once
// Runs the analytics kit's core set-up whenever it is enabled; on success it
// invokes its success callbacks and logs "PubkitCore.Setup() success.", on a
// failure (of the set-up or of a callback) it logs "PubkitCore.Setup() failed: "
// with the failure's message.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zorez::analytics {

class LumoSdkInitializer : public engine::ComponentOf<LumoSdkInitializer> {
public:
    // The callbacks wired to a successful set-up.
    engine::Event<>& OnSetupSuccess() { return _onSetupSuccess; }

protected:
    void OnEnable() override;

private:
    engine::Event<> _onSetupSuccess;
};

}  // namespace zorez::analytics
