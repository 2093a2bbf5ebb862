#pragma once
// Binds the scene's joystick, weapon buttons and the player's action map to
// the input model. While the joystick is held its direction is the move
// vector, every frame.
//
// Authored fields: "leftJoystick" (object path of the Joystick), "buttons"
// (object paths of InstanceButtons).
#include <memory>
#include <vector>

#include "engine/input/Joystick.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/input/InputController.h"
#include "hunt/input/InstanceButton.h"
#include "hunt/input/PlayerInputActions.h"

namespace zorez::input {

class InputSetter : public engine::ComponentOf<InputSetter>, public PlayerInputActions::IPlayerActions {
public:
    InputSetter() = default;
    InputSetter(const InputSetter& other);

    // Another model than the shared one; before the object wakes.
    void SetInputController(std::shared_ptr<InputController> controller) { _inputController = std::move(controller); }

    void OnMoveStarted() override { _inputController->OnMovePointerDown(); }
    void OnMovePerformed(engine::Vector2 value) override { _inputController->OnMove(value); }
    void OnMoveCanceled() override { _inputController->OnMovePointerUp(); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnJoystickDown();
    void OnJoystickUp();
    void OnButtonClick(InstanceButton* button);

    std::shared_ptr<InputController> _inputController;
    engine::Ref<engine::Joystick> _leftJoystick;
    std::vector<engine::Ref<InstanceButton>> _buttons;
    bool _isMoving = false;
    std::unique_ptr<PlayerInputActions> _playerActions;
};

}  // namespace zorez::input
