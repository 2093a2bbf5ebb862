#pragma once

namespace engine {

// Registers the animation component types under their type names.
void RegisterAnimationComponents();

}  // namespace engine
