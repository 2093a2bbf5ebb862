/*
 * Carries joystick and button events from the scene to the input model. OnEnable and OnDisable add
 * and remove the same handlers, and between press and release Update copies the joystick's
 * direction into the model. Awake has to come first, since the handlers and Update use the model
 * without a null test.
 */
#include "hunt/input/InputSetter.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::input {

// The copied references are those of the original until OnCloned remaps them. _isMoving is not
// copied, so a clone starts with the joystick unheld.
InputSetter::InputSetter(const InputSetter& other)
    : ComponentOf(other), _inputController(other._inputController), _leftJoystick(other._leftJoystick),
      _buttons(other._buttons) {}

void InputSetter::Awake() {
    if (!_inputController) _inputController = InputController::Shared();
}

void InputSetter::OnEnable() {
    if (auto* joystick = _leftJoystick.get()) {
        joystick->PointerDown.Add(this, &InputSetter::OnJoystickDown);
        joystick->PointerUp.Add(this, &InputSetter::OnJoystickUp);
    }
    for (auto& button : _buttons)
        if (auto* b = button.get()) b->EventClick.Add(this, &InputSetter::OnButtonClick);
}

void InputSetter::OnDisable() {
    if (auto* joystick = _leftJoystick.get()) {
        joystick->PointerDown.Remove(this, &InputSetter::OnJoystickDown);
        joystick->PointerUp.Remove(this, &InputSetter::OnJoystickUp);
    }
    for (auto& button : _buttons)
        if (auto* b = button.get()) b->EventClick.Remove(this, &InputSetter::OnButtonClick);
}

void InputSetter::Update() {
    if (!_isMoving) return;
    if (auto* joystick = _leftJoystick.get()) _inputController->OnMove(joystick->direction());
}

void InputSetter::OnJoystickDown() {
    _isMoving = true;
    _inputController->OnMovePointerDown();
}

void InputSetter::OnJoystickUp() {
    // Update stops copying from here on; the swipe test uses the direction that the last Update
    // left in the model.
    _isMoving = false;
    _inputController->OnMovePointerUp();
}

// The weapon index is the button's place in _buttons, so their order matters. An empty reference
// keeps its place: with slot 0 empty, the button in slot 1 still sends 1.
void InputSetter::OnButtonClick(InstanceButton* button) {
    const auto found = std::find_if(_buttons.begin(), _buttons.end(),
                                    [button](const engine::Ref<InstanceButton>& b) { return b.get() == button; });
    _inputController->OnWeaponChange(static_cast<int>(found - _buttons.begin()));
}

void InputSetter::OnCloned(const engine::CloneMap& map) {
    _leftJoystick = map.Remap(_leftJoystick);
    for (auto& button : _buttons) button = map.Remap(button);
}

void InputSetter::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_leftJoystick", _leftJoystick);
    _buttons.resize(reader.ObjectRefs("_buttons", [this](std::size_t i, engine::GameObject* g) {
        _buttons[i] = engine::Ref<InstanceButton>(g->GetComponent<InstanceButton>());
    }));
}

}  // namespace zorez::input
