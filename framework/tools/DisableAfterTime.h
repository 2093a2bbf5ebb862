#pragma once
// Switches its own object off a set time (game seconds) after being enabled.
#include "engine/scene/Component.h"

namespace zorez::tools {

class DisableAfterTime : public engine::ComponentOf<DisableAfterTime> {
public:
    void SetTime(float seconds) { _time = seconds; }

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;

private:
    engine::Task<> DisableLater(engine::CancellationToken token);

    float _time = 0.f;
};

}  // namespace zorez::tools
