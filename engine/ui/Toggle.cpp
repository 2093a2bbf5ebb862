/*
 * Flips a switch on a click. Press takes the whole pointer route, so other click handlers on the
 * object run too.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneReader.h"
#include "engine/ui/PointerInput.h"

namespace engine {

void Toggle::SetIsOn(bool v) {
    if (v == _isOn)
        return;
    _isOn = v;
    if (_onValueChanged.HasListeners())
        _onValueChanged.Invoke(_isOn);
}

void Toggle::Press() {
    PointerInput::Tap(gameObject());
}

void Toggle::OnPointerClick(const PointerEventData&) {
    // Pointer dispatch does not look at the interactable flag, so it is tested here.
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::Deserialize(SceneReader& reader) {
    Selectable::Deserialize(reader);
    _isOn = reader.Bool("isOn", _isOn);
}

}  // namespace engine
