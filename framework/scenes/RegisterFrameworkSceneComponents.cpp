/*
 * Ties three component classes to fixed string keys, so renaming a class in code leaves scene
 * descriptions readable as long as its string stays the same.
 */
#include "framework/scenes/RegisterFrameworkSceneComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/scenes/Gate.h"
#include "framework/scenes/GatesManager.h"
#include "framework/scenes/ProgressBar.h"

namespace zorez {

void RegisterFrameworkSceneComponents() {
    engine::ComponentRegistry::Register<scenes::GatesManager>("GatesManager");
    engine::ComponentRegistry::Register<scenes::Gate>("Gate");
    engine::ComponentRegistry::Register<scenes::ProgressBar>("ProgressBar");
}

}  // namespace zorez
