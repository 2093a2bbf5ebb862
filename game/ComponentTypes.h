#pragma once

namespace zorez::game {

// Registers every scene component type of the host, the framework and the
// game, so that any island or boot scene description can name them.
void RegisterAllComponentTypes();

}  // namespace zorez::game
