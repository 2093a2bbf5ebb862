#pragma once
// Draws the mesh of the object's MeshFilter.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {};

}  // namespace engine
