#pragma once
// Keeps the tutorial arrow on its world target every frame, after all other
// updates: floating just above the target while it is inside the padded
// screen, and at the padded screen edge, turned toward it, while it is not.
// The arrow lives on an overlay canvas, so its position is a screen point in
// pixels from the bottom-left corner and its rotation is about the depth axis.
//
// Authored fields: "_transform" (the arrow it moves), "_onScreenYOffsetRelative"
// (0.06), "_onScreenZRotation" (180), "_paddingX" (0.08), "_paddingTop" (0.12),
// "_paddingBottom" (0.18), "_offScreenAngleOffset" (-90), "_lerpSpeed" (5).
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::views::hud {

class ArrowToTarget : public engine::ComponentOf<ArrowToTarget> {
public:
    static constexpr float kJumpDistanceRelative = 0.4f;

    struct Settings {
        float onScreenYOffsetRelative = 0.06f;
        float onScreenZRotation = 180.f;
        float paddingX = 0.08f;
        float paddingTop = 0.12f;
        float paddingBottom = 0.18f;
        float offScreenAngleOffset = -90.f;
    };

    // Where the arrow wants to be for a target seen at `screen` (pixels, z the
    // depth in front of the camera) and `viewport` (0 to 1 across the screen).
    struct Placement {
        bool isOnScreen = false;
        engine::Vector3 position;
        float zRotation = 0.f;
    };
    static Placement Place(engine::Vector3 screen, engine::Vector3 viewport, float width, float height,
                           const Settings& settings);

    void SetParts(engine::Transform* arrow, engine::Camera* camera);
    void SetSettings(const Settings& settings) { _settings = settings; }

    void SetTarget(std::optional<engine::Vector3> position) { _targetPosition = position; }
    void SetTarget(engine::Transform* target) { _target = engine::Ref<engine::Transform>(target); }
    void ResetTargets();
    void SetCamera(engine::Camera* camera) { _worldCamera = engine::Ref<engine::Camera>(camera); }
    bool IsHaveTarget() const { return TargetPosition().has_value(); }
    // The tracked object's position when there is one, else the tracked point.
    std::optional<engine::Vector3> TargetPosition() const;
    bool IsOnScreen() const { return _isOnScreen; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _target;
    Settings _settings;
    float _lerpSpeed = 5.f;
    bool _isOnScreen = false;
    engine::Ref<engine::Camera> _worldCamera;
    std::optional<engine::Vector3> _targetPosition;
};

}  // namespace zorez::views::hud
