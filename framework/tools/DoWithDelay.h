#pragma once
// Calls its wired actions a set time (game seconds) after Do, by itself when
// enabled with auto start; disabling drops a pending call.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zorez::tools {

class DoWithDelay : public engine::ComponentOf<DoWithDelay> {
public:
    // The actions wired to the delayed call.
    engine::Event<>& CallBack() { return _callBack; }
    void SetTime(float seconds, bool isAutoStart);
    void Do();

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;

private:
    engine::Task<> CallLater(engine::CancellationToken token);

    float _time = 0.f;
    engine::Event<> _callBack;
    bool _isAutoStart = true;
};

}  // namespace zorez::tools
