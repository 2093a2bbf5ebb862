/*
 * Tracks whether a renderer is seen, and since when it is not, by following its change event
 * between enable and disable. Enabling and disabling set the state silently, while the event
 * handler also raises the two public events; InvisibleTime reads the result. The bounds helpers
 * work from the transform and take no part in this tracking.
 */
#include "framework/tools/VisibilityChecker.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace zorez::tools {

void VisibilityChecker::Awake() {
    if (!_renderer)
        _renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
}

void VisibilityChecker::OnEnable() {
    _hideTime = engine::Time::time();
    engine::Renderer* renderer = _renderer.get();
    _isVisible = renderer && renderer->isVisible();
    if (renderer) {
        renderer->VisibilityChanged.Add(this, &VisibilityChecker::OnVisibilityChanged);
        // Remembers the renderer actually subscribed to, so OnDisable detaches from that one even
        // if _renderer has been changed meanwhile.
        _subscribed = _renderer;
    }
}

void VisibilityChecker::OnDisable() {
    _isVisible = false;
    _hideTime = engine::Time::time();
    if (engine::Renderer* renderer = _subscribed.get())
        renderer->VisibilityChanged.Remove(this, &VisibilityChecker::OnVisibilityChanged);
    _subscribed.reset();
}

void VisibilityChecker::OnVisibilityChanged(bool visible) {
    // A repeated visible notice raises OnBecomeVisible again, but a repeated hidden one is
    // ignored, which keeps the time of the first.
    if (visible) {
        _isVisible = true;
        if (OnBecomeVisible.HasListeners())
            OnBecomeVisible.Invoke();
    } else if (_isVisible) {
        _isVisible = false;
        _hideTime = engine::Time::time();
        if (OnBecomeInvisible.HasListeners())
            OnBecomeInvisible.Invoke();
    }
}

// Hidden at 10 s and asked at 12.5 s gives 2.5; while visible the answer is 0, whatever _hideTime
// holds.
float VisibilityChecker::InvisibleTime() const {
    return _isVisible ? 0.f : engine::Time::time() - _hideTime;
}

void VisibilityChecker::ResetHideTime() {
    _hideTime = engine::Time::time();
}

float VisibilityChecker::Radius() const {
    engine::Renderer* renderer = _renderer.get();
    if (!renderer)
        return 0.f;
    engine::Vector3 e = RendererBounds(*renderer).extents;
    // The smaller horizontal extent; height has no influence.
    return std::min(e.x, e.z);
}

engine::Bounds VisibilityChecker::RendererBounds(const engine::Renderer& renderer) {
    engine::Transform* t = renderer.transform();
    if (!t)
        return {};
    engine::Vector3 s = t->lossyScale();
    // Absolute values keep a mirrored axis from giving a negative size: a scale of -2 counts as 2.
    // Rotation and the mesh's own shape are not considered.
    return engine::Bounds(t->position(), {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool VisibilityChecker::IsRendererVisibleFromCamera(const engine::Renderer& renderer,
                                                    const engine::Camera& camera) {
    return camera.IsInViewVolume(RendererBounds(renderer));
}

void VisibilityChecker::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_renderer", _renderer);
}

void VisibilityChecker::OnCloned(const engine::CloneMap& map) {
    _renderer = map.Remap(_renderer);
}

}  // namespace zorez::tools
