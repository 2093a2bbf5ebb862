#pragma once
// Moves the player once per fixed step along the joystick, relative to the
// main camera's flattened axes, and turns the player toward the saw's target
// (a giver before a tree) or else along the movement.
//
// Without a main camera the error is logged and the player never moves; the
// controller still serves its position and input to the stop zones.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hunt/input/InputController.h"
#include "hunt/player/IPlayerUnitView.h"

namespace zorez::player {

class Damager;

class PlayerMoveController : public std::enable_shared_from_this<PlayerMoveController> {
public:
    static constexpr float kRotateSpeed = 10.f;

    // Starts the movement loop when the scene has a main camera. Without a saw
    // the player faces along the movement.
    static std::shared_ptr<PlayerMoveController> Create(std::shared_ptr<IPlayerUnitView> view,
                                                        std::shared_ptr<input::InputController> inputController,
                                                        std::shared_ptr<Damager> damager);
    PlayerMoveController(const PlayerMoveController&) = delete;
    PlayerMoveController& operator=(const PlayerMoveController&) = delete;

    engine::Vector3 Position() const { return _view->Position(); }
    engine::Transform* Transform() const { return _view->Transform(); }
    input::InputController& InputController() const { return *_inputController; }
    IPlayerUnitView& View() const { return *_view; }
    const std::shared_ptr<IPlayerUnitView>& ViewPtr() const { return _view; }

    // World units per second at full deflection.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }

    // Ends the movement loop at its next step.
    void Dispose();

private:
    PlayerMoveController(std::shared_ptr<IPlayerUnitView> view, std::shared_ptr<input::InputController> inputController,
                         std::shared_ptr<Damager> damager);

    engine::Task<> MoveLoop(engine::CancellationToken token);
    void Step(engine::Transform& camera, float deltaTime);
    engine::Vector3 WantedFacing(engine::Vector3 moveDirection) const;

    std::shared_ptr<IPlayerUnitView> _view;
    std::shared_ptr<input::InputController> _inputController;
    std::shared_ptr<Damager> _damager;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    engine::Ref<engine::Transform> _cameraTransform;
    float _speed = 0.f;
};

}  // namespace zorez::player
