#pragma once
// Switches between the standing camera and the moving camera: the moving one
// is on while the joystick is held.
//
// Authored fields: "_stayCamera", "_moveCamera" (object paths).
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/input/InputController.h"

namespace zorez::tools::camera_tools {

class CameraSwitchController : public engine::ComponentOf<CameraSwitchController> {
public:
    // Another model than the shared one; before the object wakes.
    void SetInputController(std::shared_ptr<input::InputController> controller) {
        _inputController = std::move(controller);
    }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDown() { Show(false); }
    void OnPointerUp() { Show(true); }
    void Show(bool isStaying);

    engine::Ref<engine::GameObject> _stayCamera;
    engine::Ref<engine::GameObject> _moveCamera;
    std::shared_ptr<input::InputController> _inputController;
};

}  // namespace zorez::tools::camera_tools
