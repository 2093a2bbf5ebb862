/*
 * Plays a looping sprite animation on an image, with an occasional closing sequence put in front
 * of a pass. Enabling starts the Cycle routine, which shows a frame, waits for its share of the
 * total time and moves on until its token is cancelled. The two sprite lists are timed separately,
 * each by its own duration.
 */
#include "framework/ui/tools/EyeAnimation.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/ui/tools/SpriteFrames.h"

namespace zorez::ui::tools {

void EyeAnimation::SetFrames(engine::Image* image, std::vector<engine::SpritePtr> sprites,
                             std::vector<engine::SpritePtr> closeSprites) {
    _image = engine::Ref<engine::Image>(image);
    _sprites = std::move(sprites);
    _closeSprites = std::move(closeSprites);
}

// Gives the image a defined picture before the routine first runs; without closing sprites it
// keeps its own.
void EyeAnimation::Awake() {
    if (!_closeSprites.empty())
        Show(_closeSprites.front());
}

void EyeAnimation::OnEnable() {
    // Routines stop when the component is disabled.
    StartRoutine([this](engine::CancellationToken token) { return Cycle(token); });
}

void EyeAnimation::Show(const engine::SpritePtr& sprite) {
    if (engine::Image* image = _image.get())
        image->SetSprite(sprite);
}

engine::Task<> EyeAnimation::Cycle(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    // Without pictures there is nothing to cycle (and no wait to cycle on).
    if (_sprites.empty())
        co_return;
    while (true) {
        for (std::size_t i = 0; i < _sprites.size(); ++i) {
            // The chance is drawn once per pass, before the first frame, not once per frame. At
            // 0.25 about one pass in four begins with the closing sequence.
            if (i == 0 && !_closeSprites.empty() && engine::Random::Value() < _closeEyeChance) {
                // The loop holds iterators into the list across its waits, so the list must not be
                // replaced while the routine runs.
                for (const auto& closing : _closeSprites) {
                    Show(closing);
                    // The time covers the whole sequence: 0.2 s over four sprites gives 0.05 s
                    // each. It is added to the pass, not taken from it.
                    co_await engine::Delay(_closeTime / static_cast<float>(_closeSprites.size()), token);
                }
            }
            Show(_sprites[i]);
            // The division relies on the empty check above. More sprites make each frame shorter
            // and leave the length of the pass unchanged.
            co_await engine::Delay(_animationTime / static_cast<float>(_sprites.size()), token);
        }
    }
}

void EyeAnimation::Deserialize(engine::SceneReader& reader) {
    _closeSprites = SpriteFrames::Read(reader, "_closeSprites", _closeSprites);
    _sprites = SpriteFrames::Read(reader, "_sprites", _sprites);
    _animationTime = reader.Float("_animationTime", _animationTime);
    _closeTime = reader.Float("_closeTime", _closeTime);
    _closeEyeChance = reader.Float("_closeEyeChance", _closeEyeChance);
    reader.ComponentRef("_image", _image);
}

void EyeAnimation::OnCloned(const engine::CloneMap& map) {
    // Only the image belongs to the cloned hierarchy; the sprites are shared assets and need no
    // remapping.
    _image = map.Remap(_image);
}

}  // namespace zorez::ui::tools
