#pragma once
// A picture on the canvas: a sprite, a colour and a fill amount (0..1, for
// radial and bar fills). Switching the component off hides the picture.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public ComponentOf<Image, Graphic> {
public:
    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void Deserialize(SceneReader& reader) override;

private:
    SpritePtr _sprite;
    float _fillAmount = 1.f;
};

}  // namespace engine
