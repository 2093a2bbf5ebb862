#pragma once
// An on/off switch: a click flips it while interactable; assigning raises
// onValueChanged only when the state changes.
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
public:
    bool isOn() const { return _isOn; }
    void SetIsOn(bool v);
    void SetIsOnWithoutNotify(bool v) { _isOn = v; }
    Event<bool>& onValueChanged() { return _onValueChanged; }

    // A finger tapping the toggle.
    void Press();
    void OnPointerClick(const PointerEventData& data) override;

    void Deserialize(SceneReader& reader) override;

private:
    bool _isOn = false;
    Event<bool> _onValueChanged;
};

}  // namespace engine
