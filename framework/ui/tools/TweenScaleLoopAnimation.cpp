/*
 * Two tween stages run in turn: a single grow tween whose completion starts an endless sequence.
 * Both carry the component as their id, which is how disabling finds them.
 */
#include "framework/ui/tools/TweenScaleLoopAnimation.h"

#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace zorez::ui::tools {

void TweenScaleLoopAnimation::OnEnable() {
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vector3::One() * 0.01f);
    engine::Tweens::Scale(t, 1.f, _showDuration)
        .SetEase(engine::Ease::OutSine)
        .SetId(this)
        .OnComplete([this] { Breathe(); });
}

void TweenScaleLoopAnimation::Breathe() {
    engine::Transform* t = transform();
    float half = _loopDuration * 0.5f;
    // Each round ends at full scale, where it began, so repeats join without a jump. The default 1
    // s loop spends 0.5 s shrinking and 0.5 s growing.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(t, _minLoopScale, half).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::Scale(t, 1.f, half).SetEase(engine::Ease::InOutSine))
        .SetLoops(-1)
        .SetId(this)
        .SetLink(gameObject());
}

void TweenScaleLoopAnimation::OnDisable() {
    // Stops whichever stage is running; the scale stays as it is until the next enable resets it.
    engine::Tweens::Kill(this);
}

void TweenScaleLoopAnimation::Deserialize(engine::SceneReader& reader) {
    _showDuration = reader.Float("_showDuration", _showDuration);
    _loopDuration = reader.Float("_loopDuration", _loopDuration);
    _minLoopScale = reader.Float("_minLoopScale", _minLoopScale);
}

}  // namespace zorez::ui::tools
