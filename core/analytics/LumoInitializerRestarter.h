#pragma once
// Starts a list of kit initialisers one after the other: it deactivates them
// when it wakes and, whenever it is enabled, activates them in order with a
// pause of game time after each. Disabling it stops the run where it is; the
// next enable starts again from the first.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorez::analytics {

class LumoInitializerRestarter : public engine::ComponentOf<LumoInitializerRestarter> {
public:
    std::vector<engine::Ref<engine::GameObject>>& Initializers() { return _initializers; }
    float RestartDelay() const { return _restartDelay; }
    void SetRestartDelay(float seconds) { _restartDelay = seconds; }

    // Fields: "initializers" (object paths), "restartDelay" (seconds).
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _initializers;
    float _restartDelay = 0.1f;
};

}  // namespace zorez::analytics
