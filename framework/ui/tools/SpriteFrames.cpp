/*
 * Turns an array of names in scene data into sprites, keeping their order; a missing or wrongly
 * typed field yields the caller's fallback.
 */
#include "framework/ui/tools/SpriteFrames.h"

#include "engine/scene/SceneReader.h"

namespace zorez::ui::tools {

std::vector<engine::SpritePtr> SpriteFrames::Read(engine::SceneReader& reader, const std::string& field,
                                                  std::vector<engine::SpritePtr> fallback) {
    const auto* raw = reader.Raw(field);
    if (!raw)
        return fallback;
    if (!raw->is_array()) {
        reader.Error(field, "must be an array of sprite names");
        return fallback;
    }
    std::vector<engine::SpritePtr> frames;
    // A skipped entry shortens the list, so ImageSpriteAnimation, which divides its time by the
    // count, shows the remaining pictures longer.
    for (const auto& name : *raw) {
        if (name.is_string())
            frames.push_back(engine::Sprite::Create(name.get<std::string>()));
        else
            reader.Error(field, "a frame must be a sprite name; it is skipped");
    }
    return frames;
}

}  // namespace zorez::ui::tools
