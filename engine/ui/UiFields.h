#pragma once
// Readers for the authored fields of UI components that the scene reader has
// no typed reader for: 2D vectors ([x, y]) and colours ([r, g, b] or [r, g, b, a]).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class SceneReader;

class UiFields {
public:
    static Vector2 Vec2(const SceneReader& reader, const std::string& field, Vector2 fallback);
    static Color ColorOf(const SceneReader& reader, const std::string& field, Color fallback);
};

}  // namespace engine
