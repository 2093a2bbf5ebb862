#pragma once

namespace engine {

// Registers the particle component types under their type names.
void RegisterParticleComponents();

}  // namespace engine
