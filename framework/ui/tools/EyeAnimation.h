#pragma once
// Animated eyes: while enabled the image cycles its pictures, one every
// animation time / count seconds; each time the cycle comes round to its first
// picture it blinks with the given chance (the closing pictures, one every close
// time / count seconds) before going on.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace zorez::ui::tools {

class EyeAnimation : public engine::ComponentOf<EyeAnimation> {
public:
    void SetFrames(engine::Image* image, std::vector<engine::SpritePtr> sprites,
                   std::vector<engine::SpritePtr> closeSprites);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Task<> Cycle(engine::CancellationToken token);
    void Show(const engine::SpritePtr& sprite);

    std::vector<engine::SpritePtr> _closeSprites;
    std::vector<engine::SpritePtr> _sprites;
    float _animationTime = 0.5f;
    float _closeTime = 0.1f;
    float _closeEyeChance = 0.2f;
    engine::Ref<engine::Image> _image;
};

}  // namespace zorez::ui::tools
