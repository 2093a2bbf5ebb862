/*
 * Projects a raised world point through a cached camera and writes the result to a UI element's
 * position, once per fixed update or whenever UpdatePosition is called directly.
 */
#include "framework/ui/tools/OverlayWorldUIFollower.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/UiFields.h"

namespace zorez::ui::tools {

void OverlayWorldUIFollower::Awake() {
    // An authored or remapped element wins; the component's own RectTransform is only the
    // fallback.
    if (!_ui)
        _ui = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    _cam = engine::Ref<engine::Camera>(engine::Camera::main());
}

void OverlayWorldUIFollower::UpdatePosition() {
    engine::Transform* target = _target.get();
    engine::RectTransform* ui = _ui.get();
    engine::Camera* cam = _cam.get();
    if (!target || !ui || !cam)
        return;
    engine::Vector3 screen =
        cam->WorldToScreenPoint(target->position() + engine::Vector3::Up() * _worldUpOffset);
    // The pixel offset is added after projection, so it does not vary with the target's distance:
    // a point at (300, 400) with the default offset lands at (300, 420).
    ui->SetPosition({screen.x + _screenPixelOffset.x, screen.y + _screenPixelOffset.y, screen.z});
}

void OverlayWorldUIFollower::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_target", [this](engine::GameObject* g) {
        _target = engine::Ref<engine::Transform>(g->transform());
    });
    reader.ComponentRef("_ui", _ui);
    _worldUpOffset = reader.Float("_worldUpOffset", _worldUpOffset);
    _screenPixelOffset = engine::UiFields::Vec2(reader, "_screenPixelOffset", _screenPixelOffset);
}

void OverlayWorldUIFollower::OnCloned(const engine::CloneMap& map) {
    _target = map.Remap(_target);
    _ui = map.Remap(_ui);
    _cam = map.Remap(_cam);
}

}  // namespace zorez::ui::tools
