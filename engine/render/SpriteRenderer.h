#pragma once
// Draws one sprite in the world.
//
// Authored fields: those of Renderer, "sprite" (a sprite name).
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    void Deserialize(SceneReader& reader) override;

private:
    SpritePtr _sprite;
};

}  // namespace engine
