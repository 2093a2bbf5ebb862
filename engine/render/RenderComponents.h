#pragma once

namespace engine {

// Registers the renderer component types under their type names.
void RegisterRenderComponents();

}  // namespace engine
