#pragma once
// Restores the enabled flags its object's components had when it woke: each
// time it is enabled it waits one frame, calls its wired actions, then sets the
// flags back.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class ResetBehavioursState : public engine::ComponentOf<ResetBehavioursState> {
public:
    engine::Event<>& OnEnableActions() { return _onEnable; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Task<> Restore(engine::CancellationToken token);

    struct State {
        engine::Ref<engine::Component> component;
        bool enabled;
    };
    engine::Event<> _onEnable;
    std::vector<State> _behavioursState;
};

}  // namespace zorez::tools
