/*
 * Holds a scene number from the close request until OnGateClosed loads it.
 */
#include "framework/scenes/Gate.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReader.h"

namespace zorez::scenes {

void Gate::LoadScene(int num) {
    // Stored before the trigger fires, so a listener calling OnGateClosed at once loads the new
    // scene.
    _sceneToLoad = num;
    if (TriggerFired.HasListeners()) TriggerFired(kCloseTrigger);
}

void Gate::OnGateClosed() { engine::Engine::Current().Scenes().LoadScene(_sceneToLoad); }

void Gate::Deserialize(engine::SceneReader& reader) { _sceneToLoad = reader.Int("_sceneToLoad", _sceneToLoad); }

}  // namespace zorez::scenes
