/*
 * Registers the boot loader, the island and its level view under string names that match their
 * class names without the namespace.
 */
#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Game.h"
#include "game/GameLoader.h"
#include "hunt/views/level/LevelView.h"

namespace zorez::game {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<Game>("Game");
    engine::ComponentRegistry::Register<GameLoader>("GameLoader");
    engine::ComponentRegistry::Register<views::level::LevelView>("LevelView");
}

}  // namespace zorez::game
