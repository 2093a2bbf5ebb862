/*
 * Steers a screen-space arrow toward a world target once per frame. LateUpdate projects the target
 * through the camera, both to pixels and to viewport fractions, and Place turns the two into a
 * wanted position, angle and on-screen flag without touching any state. The arrow then jumps or
 * eases to that placement. An arrow and a camera must be set by the first LateUpdate, or the
 * component disables itself.
 */
#include "core/hud/ArrowToTarget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

namespace {

constexpr float kZeroDirection = 1e-8f;
constexpr float kZeroAxis = 1e-6f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;

}  // namespace

ArrowToTarget::Placement ArrowToTarget::Place(engine::Vector3 screen, engine::Vector3 viewport, float width,
                                              float height, const Settings& settings) {
    Placement placement;
    // With the default paddings on a 1000 by 2000 screen, x must lie between 80 and 920 and y
    // between 360 and 1760.
    placement.isOnScreen = screen.z > 0.f && screen.x > settings.paddingX * width &&
                           screen.x < width - settings.paddingX * width && screen.y > settings.paddingBottom * height &&
                           screen.y < height - settings.paddingTop * height;
    if (placement.isOnScreen) {
        placement.position = {screen.x, screen.y + settings.onScreenYOffsetRelative * height, screen.z};
        placement.zRotation = settings.onScreenZRotation;
        return placement;
    }
    float dx = viewport.x - 0.5f;
    float dy = viewport.y - 0.5f;
    // A point behind the camera projects mirrored through the centre, so the direction is flipped
    // back.
    if (viewport.z < 0.f) {
        dx = -dx;
        dy = -dy;
    }
    // A target straight behind the camera gives no direction; a tiny upward one stands in, so at
    // least one scale below stays finite.
    if (dx * dx + dy * dy < kZeroDirection) {
        dx = 0.f;
        dy = 0.001f;
    }
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    // Each scale stretches the direction until it meets a padded edge, and the smaller one meets
    // its edge first. With default settings, viewport (1.5, 1.0) gives direction (1, 0.5), tx 0.42
    // and ty 0.76, so the arrow sits at (0.92, 0.71) of the screen, turned 26.6 - 90 = -63.4
    // degrees.
    const float tx = std::abs(dx) < kZeroAxis ? kInfinite : (0.5f - settings.paddingX) / std::abs(dx);
    const float ty = std::abs(dy) < kZeroAxis ? kInfinite
                     : dy > 0.f               ? (0.5f - settings.paddingTop) / std::abs(dy)
                                              : (0.5f - settings.paddingBottom) / std::abs(dy);
    const float k = std::min(tx, ty);
    placement.position = {(dx * k + 0.5f) * width, (dy * k + 0.5f) * height, 0.f};
    placement.zRotation = std::atan2(dy, dx) * kRadToDeg + settings.offScreenAngleOffset;
    return placement;
}

void ArrowToTarget::SetParts(engine::Transform* arrow, engine::Camera* camera) {
    _transform = engine::Ref<engine::Transform>(arrow);
    _worldCamera = engine::Ref<engine::Camera>(camera);
}

void ArrowToTarget::ResetTargets() {
    _target = {};
    _targetPosition.reset();
}

std::optional<engine::Vector3> ArrowToTarget::TargetPosition() const {
    // Setting one kind of target does not clear the other, so a point set while an object is
    // tracked is ignored until that object is reset or gone.
    if (const engine::Transform* target = _target.get()) return target->position();
    return _targetPosition;
}

void ArrowToTarget::Awake() {
    if (!_worldCamera) _worldCamera = engine::Ref<engine::Camera>(engine::Camera::main());
}

void ArrowToTarget::LateUpdate() {
    engine::Transform* arrow = _transform.get();
    const engine::Camera* camera = _worldCamera.get();
    if (arrow == nullptr || camera == nullptr) {
        engine::Log::Warning("ArrowToTarget: Missing references, disabling script.");
        SetEnabled(false);
        return;
    }
    const std::optional<engine::Vector3> target = TargetPosition();
    if (!target) return;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const Placement wanted = Place(camera->WorldToScreenPoint(*target), camera->WorldToViewportPoint(*target), width,
                                   height, _settings);
    _isOnScreen = wanted.isOnScreen;
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.f, 0.f, wanted.zRotation);
    const float jump = kJumpDistanceRelative * width;
    // Squared lengths spare a square root; at a width of 1000 the arrow jumps when it is over 400
    // pixels away.
    if ((arrow->position() - wanted.position).SqrMagnitude() > jump * jump) {
        arrow->SetPosition(wanted.position);
        arrow->SetRotation(rotation);
        return;
    }
    // The clamp stops a long frame from overshooting: at speed 5, any frame of 0.2 s or more lands
    // exactly on the placement.
    const float t = std::clamp(_lerpSpeed * engine::Time::deltaTime(), 0.f, 1.f);
    arrow->SetPosition(engine::Vector3::Lerp(arrow->position(), wanted.position, t));
    arrow->SetRotation(engine::Quaternion::Slerp(arrow->rotation(), rotation, t));
}

void ArrowToTarget::OnCloned(const engine::CloneMap& map) {
    _transform = map.Remap(_transform);
    _target = map.Remap(_target);
    _worldCamera = map.Remap(_worldCamera);
}

void ArrowToTarget::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_transform", _transform);
    _settings.onScreenYOffsetRelative = reader.Float("_onScreenYOffsetRelative", _settings.onScreenYOffsetRelative);
    _settings.onScreenZRotation = reader.Float("_onScreenZRotation", _settings.onScreenZRotation);
    _settings.paddingX = reader.Float("_paddingX", _settings.paddingX);
    _settings.paddingTop = reader.Float("_paddingTop", _settings.paddingTop);
    _settings.paddingBottom = reader.Float("_paddingBottom", _settings.paddingBottom);
    _settings.offScreenAngleOffset = reader.Float("_offScreenAngleOffset", _settings.offScreenAngleOffset);
    _lerpSpeed = reader.Float("_lerpSpeed", _lerpSpeed);
}

}  // namespace zorez::views::hud
