#pragma once
// Binds the scene's joystick and weapon buttons to the input model. While the
// joystick is held its direction is the move vector, every frame. The joystick
// is the one way movement comes in: a finger on it, or the desktop front end's
// movement keys, which press and steer the same joystick.
//
// Authored fields: "_leftJoystick" (object path of the Joystick), "_buttons"
// (object paths of InstanceButtons).
#include <memory>
#include <vector>

#include "engine/input/Joystick.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/input/InputController.h"
#include "hunt/input/InstanceButton.h"

namespace zorez::input {

class InputSetter : public engine::ComponentOf<InputSetter> {
public:
    InputSetter() = default;
    InputSetter(const InputSetter& other);

    // Another model than the shared one; before the object wakes.
    void SetInputController(std::shared_ptr<InputController> controller) { _inputController = std::move(controller); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnJoystickDown();
    void OnJoystickUp();
    void OnButtonClick(InstanceButton* button);

    std::shared_ptr<InputController> _inputController;
    engine::Ref<engine::Joystick> _leftJoystick;
    std::vector<engine::Ref<InstanceButton>> _buttons;
    bool _isMoving = false;
};

}  // namespace zorez::input
