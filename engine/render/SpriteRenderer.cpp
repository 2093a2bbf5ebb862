/*
 * Reads a sprite renderer's authored fields, the inherited ones first.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/SceneReader.h"

namespace engine {

void SpriteRenderer::Deserialize(SceneReader& reader) {
    Renderer::Deserialize(reader);
    // Without the key, a sprite set earlier stays.
    if (reader.Has("sprite"))
        _sprite = Sprite::Create(reader.String("sprite"));
}

}  // namespace engine
