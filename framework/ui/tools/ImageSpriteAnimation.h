#pragma once
// A one-shot picture animation: when enabled it hides the image, waits, shows
// it, plays its pictures once and then switches its own object off.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace zorez::ui::tools {

class ImageSpriteAnimation : public engine::ComponentOf<ImageSpriteAnimation> {
public:
    void SetFrames(engine::Image* image, std::vector<engine::SpritePtr> sprites);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    engine::Task<> Play(engine::CancellationToken token);

    std::vector<engine::SpritePtr> _sprites;
    float _animationTime = 0.5f;
    float _delay = 0.25f;
    engine::Ref<engine::Image> _image;
};

}  // namespace zorez::ui::tools
