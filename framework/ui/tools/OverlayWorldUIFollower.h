#pragma once
// Keeps a UI element over a world point: at the main camera's screen point of
// the target raised by the world-up offset, plus a pixel offset.
#include "engine/camera/Camera.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace zorez::ui::tools {

class OverlayWorldUIFollower : public engine::ComponentOf<OverlayWorldUIFollower> {
public:
    void SetTarget(engine::Transform* target) { _target = engine::Ref<engine::Transform>(target); }
    float WorldUpOffset() const { return _worldUpOffset; }
    void SetWorldUpOffset(float meters) { _worldUpOffset = meters; }
    void SetScreenPixelOffset(engine::Vector2 offset) { _screenPixelOffset = offset; }
    // Does nothing without a target, a UI element or a camera.
    void UpdatePosition();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void FixedUpdate() override { UpdatePosition(); }

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::RectTransform> _ui;
    engine::Ref<engine::Camera> _cam;
    float _worldUpOffset = 1.5f;
    engine::Vector2 _screenPixelOffset{0.f, 20.f};
};

}  // namespace zorez::ui::tools
