#pragma once
// Reads a list of sprite names authored for a frame animation.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class SceneReader;
}

namespace zorez::ui::tools {

class SpriteFrames {
public:
    static std::vector<engine::SpritePtr> Read(engine::SceneReader& reader, const std::string& field,
                                               std::vector<engine::SpritePtr> fallback);
};

}  // namespace zorez::ui::tools
