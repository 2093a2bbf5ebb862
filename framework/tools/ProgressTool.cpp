/*
 * Drives a ShaderFill and keeps the indicator turned towards the camera. Progress calls go
 * straight to the fill, and those that can tell the renderer is missing report it through one
 * shared method. The camera is looked up once in Awake and used in LateUpdate.
 */
#include "framework/tools/ProgressTool.h"

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace zorez::tools {

void ProgressTool::Awake() {
    _camera = engine::Ref<engine::Camera>(engine::Camera::main());
}

void ProgressTool::OnEnable() {
    if (_isSetZeroOnEnable)
        SetProgress(0.f);
}

void ProgressTool::SetProgress(float progress) {
    if (!_fill.Set(*this, progress))
        ReportMissingRenderer();
}

void ProgressTool::SetProgress(float progress, float time, std::function<void()> callback) {
    _fill.Tween(*this, progress, time, std::move(callback));
}

void ProgressTool::SetHealthValue(float value) {
    if (!_fill.Show(value))
        ReportMissingRenderer();
}

void ProgressTool::ReportMissingRenderer() {
    // The flag is not cleared again, so repeated progress calls do not flood the log.
    if (_reportedMissingRenderer)
        return;
    _reportedMissingRenderer = true;
    engine::Log::Error("ProgressTool '" + name() + "' has no renderer; its progress is not shown.");
}

// Runs after the frame's ordinary updates, so it sees camera moves made in them.
void ProgressTool::LateUpdate() {
    engine::Camera* cam = _camera.get();
    if (!_isRotate || !cam)
        return;
    // Uses the camera's direction, not its position: a camera looking along (0, 0, 1) gives the
    // indicator the forward (0, 0, -1), wherever it stands.
    transform()->SetRotation(
        engine::Quaternion::LookRotation(-cam->transform()->forward(), engine::Vector3::Up()));
}

void ProgressTool::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_renderer", _fill.renderer);
    _isRotate = reader.Bool("_isRotate", _isRotate);
    _isSetZeroOnEnable = reader.Bool("_isSetZeroOnEnable", _isSetZeroOnEnable);
}

void ProgressTool::OnCloned(const engine::CloneMap& map) {
    _fill.renderer = map.Remap(_fill.renderer);
    _camera = map.Remap(_camera);
}

}  // namespace zorez::tools
