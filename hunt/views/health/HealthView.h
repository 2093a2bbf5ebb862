#pragma once
// The world-space health bar over the player and each giver: a renderer whose
// own material draws the fill "_Health" and the opacity "_Alpha", turned to
// face the camera after every frame. Every change fades it in while the fill
// runs from the previous fraction; a change that leaves more than half fades
// it out again and deactivates it. It animates in real time, also while the
// game's time scale is 0.
//
// Authored fields: "_renderer", "_transform" (object paths; the transform
// defaults to the bar's own).
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/health/IHealthView.h"

namespace zorez::views::health {

class HealthView : public engine::ComponentOf<HealthView>, public zorez::health::IHealthView {
public:
    static constexpr float AlphaDuration = 0.3f;
    static constexpr float AnimationDuration = 0.5f;
    static constexpr const char* Health = "_Health";
    static constexpr const char* Alpha = "_Alpha";

    void SetHealth(std::int32_t health, std::int32_t maxHealth, std::int32_t prevHealth) override;
    engine::Vector3 Position() const override;

    void SetRenderer(engine::Renderer* renderer) { _renderer = renderer; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace zorez::views::health
