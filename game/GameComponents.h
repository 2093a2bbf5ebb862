#pragma once

namespace zorez::game {

// Registers the composition root's scene component types (Game, GameLoader)
// and the island's view registry (LevelView).
void RegisterGameComponents();

}  // namespace zorez::game
