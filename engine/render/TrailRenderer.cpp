/*
 * Keeps a trail's points in a queue: each late update drops expired ones from the front, then may
 * append the current position.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneReader.h"

namespace engine {

void TrailRenderer::Clear() {
    _points.clear();
    ++_clearCount;
}

void TrailRenderer::LateUpdate() {
    const double now = Engine::Current().timeAsDouble();
    while (!_points.empty() && now - _points.front().time > _time) _points.pop_front();
    // Expiry has already run, so a stopped trail still fades.
    if (!_emitting) return;
    const Vector3 here = transform()->position();
    // Measured from the last kept point, so slow moves add up: at 0.1, straight steps of 0.04 add
    // one on the third.
    if (_points.empty() || Vector3::Distance(_points.back().position, here) >= _minVertexDistance)
        _points.push_back({here, now});
}

void TrailRenderer::Deserialize(SceneReader& reader) {
    Renderer::Deserialize(reader);
    _widthMultiplier = reader.Float("widthMultiplier", _widthMultiplier);
    _emitting = reader.Bool("emitting", _emitting);
    _time = reader.Float("time", _time);
    _minVertexDistance = reader.Float("minVertexDistance", _minVertexDistance);
}

}  // namespace engine
