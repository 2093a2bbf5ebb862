/*
 * Each enable starts a coroutine that steps through the pictures with timed waits, passing the
 * routine's cancellation token to each wait. It ends by deactivating its own object, so activating
 * that object again is what replays the animation.
 */
#include "framework/ui/tools/ImageSpriteAnimation.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/ui/tools/SpriteFrames.h"

namespace zorez::ui::tools {

void ImageSpriteAnimation::SetFrames(engine::Image* image, std::vector<engine::SpritePtr> sprites) {
    _image = engine::Ref<engine::Image>(image);
    _sprites = std::move(sprites);
}

void ImageSpriteAnimation::OnEnable() {
    StartRoutine([this](engine::CancellationToken token) { return Play(token); });
}

engine::Task<> ImageSpriteAnimation::Play(engine::CancellationToken token) {
    // Keeps the component alive across the waits, because its members are read again after each
    // one.
    auto self = engine::SharedFrom(this);
    if (engine::Image* image = _image.get())
        image->SetEnabled(false);
    co_await engine::Delay(_delay, token);
    if (engine::Image* image = _image.get())
        image->SetEnabled(true);
    for (const auto& sprite : _sprites) {
        if (engine::Image* image = _image.get())
            image->SetSprite(sprite);
        // The total time is split evenly: 5 pictures in 0.5 s stay 0.1 s each. An empty list never
        // reaches this division.
        co_await engine::Delay(_animationTime / static_cast<float>(_sprites.size()), token);
    }
    gameObject()->SetActive(false);
}

void ImageSpriteAnimation::Deserialize(engine::SceneReader& reader) {
    _sprites = SpriteFrames::Read(reader, "_sprites", _sprites);
    _animationTime = reader.Float("_animationTime", _animationTime);
    _delay = reader.Float("_delay", _delay);
    reader.ComponentRef("_image", _image);
}

void ImageSpriteAnimation::OnCloned(const engine::CloneMap& map) {
    _image = map.Remap(_image);
}

}  // namespace zorez::ui::tools
