#pragma once
// Grows its object from almost nothing to full size, then breathes forever
// between a smaller scale and full size; disabling stops it.
#include "engine/scene/Component.h"

namespace zorez::ui::tools {

class TweenScaleLoopAnimation : public engine::ComponentOf<TweenScaleLoopAnimation> {
public:
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Breathe();

    float _showDuration = 0.5f;
    float _loopDuration = 1.f;
    float _minLoopScale = 0.9f;
};

}  // namespace zorez::ui::tools
