#pragma once
// Turns its object about its own vertical axis while one finger swipes across
// the screen, and some seconds after the last swipe eases back to its default turn.
#include "engine/scene/Component.h"

namespace zorez::ui::tools {

class RotateByScreenSwipe : public engine::ComponentOf<RotateByScreenSwipe> {
public:
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Update() override;

private:
    float _rotationSpeed = 50.f;
    float _defaultRotation = 180.f;
    float _moveBackTime = 5.f;
    float _lastTouchTime = 0.f;
};

}  // namespace zorez::ui::tools
