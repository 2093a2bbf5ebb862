/*
 * Clamps the fill amount and loads the picture's fields on top of the base's colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/SceneReader.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.f, 1.f);
}

void Image::Deserialize(SceneReader& reader) {
    Graphic::Deserialize(reader);
    if (reader.Has("sprite")) {
        std::string name = reader.String("sprite");
        // An empty name clears the sprite, while an absent field keeps it.
        _sprite = name.empty() ? nullptr : Sprite::Create(name);
    }
    SetFillAmount(reader.Float("fillAmount", _fillAmount));
}

}  // namespace engine
