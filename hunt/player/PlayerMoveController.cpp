/*
 * Drives the player from a coroutine that wakes on each fixed update. Create builds the controller
 * and starts the loop; every pass reads the joystick, moves the view and turns it part of the way
 * toward the wanted facing. The saw is consulted only for its current target, which overrides the
 * facing but not the movement. Dispose cancels the loop.
 */
#include "hunt/player/PlayerMoveController.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "hunt/player/Damager.h"

namespace zorez::player {
namespace {

constexpr float kEpsilon = 1e-5f;

// Normalizing after dropping y keeps the camera's tilt from slowing the player: a forward of (0,
// -0.87, 0.5) becomes (0, 0, 1). A vector that is nearly vertical has no heading and gives zero
// instead of a division by almost nothing.
engine::Vector3 Flat(engine::Vector3 v) {
    const engine::Vector3 flat{v.x, 0.f, v.z};
    const float length = flat.Magnitude();
    return length > kEpsilon ? flat / length : engine::Vector3::Zero();
}

// Turns a toward b by the fraction t of the angle between them, the length
// going from a's to b's; with either of zero length, a straight blend.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA < kEpsilon || lengthB < kEpsilon) return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 from = a / lengthA;
    const engine::Vector3 to = b / lengthB;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN.
    const float dot = std::clamp(engine::Vector3::Dot(from, to), -1.f, 1.f);
    const float length = lengthA + (lengthB - lengthA) * t;
    // Below roughly 1.8 degrees the sideways part is too small to normalize reliably, and a
    // normalized blend is practically the same turn.
    if (dot > 0.9995f) return engine::Vector3::Lerp(from, to, t).Normalized() * length;
    engine::Vector3 side = to - from * dot;
    // Opposite directions leave no sideways part, so a perpendicular is chosen. For a level facing
    // the cross product with up is level too, so the player turns around without tipping over; the
    // right axis serves when from is itself vertical.
    if (side.Magnitude() < kEpsilon) {
        side = engine::Vector3::Cross(from, engine::Vector3::Up());
        if (side.Magnitude() < kEpsilon) side = engine::Vector3::Cross(from, engine::Vector3::Right());
    }
    side = side.Normalized();
    // From (0, 0, 1) to (1, 0, 0) with t = 0.2 the angle is 18 degrees, giving about (0.31, 0,
    // 0.95).
    const float angle = std::acos(dot) * t;
    return (from * std::cos(angle) + side * std::sin(angle)) * length;
}

}  // namespace

std::shared_ptr<PlayerMoveController> PlayerMoveController::Create(
    std::shared_ptr<IPlayerUnitView> view, std::shared_ptr<input::InputController> inputController,
    std::shared_ptr<Damager> damager) {
    std::shared_ptr<PlayerMoveController> controller(
        new PlayerMoveController(std::move(view), std::move(inputController), std::move(damager)));
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Error("Main Camera not found in the scene.");
        return controller;
    }
    controller->_cameraTransform = engine::Ref<engine::Transform>(camera->transform());
    controller->_cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    // The loop calls shared_from_this, so it can start only once a shared_ptr owns the controller,
    // not from the constructor.
    engine::Forget(controller->MoveLoop(controller->_cancellationTokenSource->Token()));
    return controller;
}

PlayerMoveController::PlayerMoveController(std::shared_ptr<IPlayerUnitView> view,
                                           std::shared_ptr<input::InputController> inputController,
                                           std::shared_ptr<Damager> damager)
    : _view(std::move(view)), _inputController(std::move(inputController)), _damager(std::move(damager)) {}

void PlayerMoveController::Dispose() {
    if (!_cancellationTokenSource) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
}

engine::Task<> PlayerMoveController::MoveLoop(engine::CancellationToken token) {
    // Holds the controller alive while the loop runs, so dropping the other pointers does not stop
    // the movement; Dispose does.
    auto self = shared_from_this();
    while (true) {
        co_await engine::WaitForFixedUpdate(token);
        if (auto* camera = _cameraTransform.get()) Step(*camera, engine::Time::fixedDeltaTime());
    }
}

void PlayerMoveController::Step(engine::Transform& camera, float deltaTime) {
    const engine::Vector2 move = _inputController->Move();
    const engine::Vector3 direction = Flat(camera.forward()) * move.y + Flat(camera.right()) * move.x;
    _view->Move(direction * _speed * deltaTime);
    // The fraction is taken from the angle still left, so the turn eases out: at a step of 0.02 s
    // it is 0.2, and 90 degrees shrink to 72, then 57.6. With no target and the stick at rest the
    // wanted facing is zero, and the blend shortens the vector without changing its heading.
    _view->SetForward(Slerp(_view->Direction(), WantedFacing(direction), kRotateSpeed * deltaTime));
}

engine::Vector3 PlayerMoveController::WantedFacing(engine::Vector3 moveDirection) const {
    engine::Vector3 target;
    if (!_damager)
        return moveDirection;
    if (const auto& giver = _damager->CurrentGiverTarget())
        target = giver->Position();
    else if (const auto& tree = _damager->CurrentTreeTarget())
        target = tree->Position();
    else
        return moveDirection;
    return Flat(target - Position());
}

}  // namespace zorez::player
