#pragma once

namespace engine {

// Registers every scene component type of the host for scene descriptions.
void RegisterEngineComponents();

}  // namespace engine
