#pragma once
// One unlock condition: editor data that receives the service it watches at run
// time (through one setter interface), tests it at once and on its changes, and
// reports itself met through EventDone. Disposal clears the met flag and ends
// its subscriptions, so the same object starts clean on the next island.
#include <string>

#include "core/game/ISetService.h"
#include "engine/core/Event.h"

namespace zorez::features {

class FeatureCondition : public virtual game::ISetService {
public:
    engine::Event<FeatureCondition&> EventDone;

    FeatureCondition() = default;
    FeatureCondition(const FeatureCondition&) = delete;
    FeatureCondition& operator=(const FeatureCondition&) = delete;

    virtual void Dispose() {
        _isDone = false;
        OnDispose();
    }
    // What is still missing, in the current language.
    virtual std::string GetDescription() const { return {}; }
    virtual bool IsDone() const { return _isDone; }

protected:
    // Drops every subscription the condition holds on its service.
    virtual void OnDispose() = 0;
    void OnDone() {
        _isDone = true;
        if (EventDone.HasListeners()) EventDone.Invoke(*this);
    }

private:
    bool _isDone = false;
};

}  // namespace zorez::features
