/*
 * Shows one of two cameras by switching their objects, following the pointer events of an input
 * model. It listens only while enabled, so both handlers are added and removed in pairs.
 */
#include "hunt/camera/CameraSwitchController.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools::camera_tools {

void CameraSwitchController::Awake() {
    // Keeps a model that was set before waking; the shared one is only the fallback. OnEnable
    // needs one or the other.
    if (!_inputController) _inputController = input::InputController::Shared();
}

void CameraSwitchController::OnEnable() {
    // Presses and releases are missed while disabled, so each enabling starts again from the
    // standing camera.
    Show(true);
    _inputController->EventMovePointerDown.Add(this, &CameraSwitchController::OnPointerDown);
    _inputController->EventMovePointerUp.Add(this, &CameraSwitchController::OnPointerUp);
}

void CameraSwitchController::OnDisable() {
    _inputController->EventMovePointerDown.Remove(this, &CameraSwitchController::OnPointerDown);
    _inputController->EventMovePointerUp.Remove(this, &CameraSwitchController::OnPointerUp);
}

void CameraSwitchController::Show(bool isStaying) {
    // Either camera may be missing; the other one is still switched.
    if (auto* stay = _stayCamera.get()) stay->SetActive(isStaying);
    if (auto* move = _moveCamera.get()) move->SetActive(!isStaying);
}

void CameraSwitchController::OnCloned(const engine::CloneMap& map) {
    _stayCamera = map.Remap(_stayCamera);
    _moveCamera = map.Remap(_moveCamera);
}

void CameraSwitchController::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_stayCamera", [this](engine::GameObject* g) { _stayCamera = engine::Ref<engine::GameObject>(g); });
    reader.ObjectRef("_moveCamera", [this](engine::GameObject* g) { _moveCamera = engine::Ref<engine::GameObject>(g); });
}

}  // namespace zorez::tools::camera_tools
