#pragma once
// A gate that loads a scene at the end of its closing animation: LoadScene
// stores the scene and fires the animation trigger "Close", and the end event
// of the closing animation calls OnGateClosed. Until animation controllers
// exist the trigger goes out through TriggerFired, which the animator will
// listen to.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zorez::scenes {

class Gate : public engine::ComponentOf<Gate> {
public:
    static constexpr const char* kCloseTrigger = "Close";

    void LoadScene(int num);
    // Loads the stored scene at once.
    void OnGateClosed();
    int sceneToLoad() const { return _sceneToLoad; }
    void Deserialize(engine::SceneReader& reader) override;

    // An animation trigger fired by the gate.
    engine::Event<const std::string&> TriggerFired;

private:
    int _sceneToLoad = 0;
};

}  // namespace zorez::scenes
