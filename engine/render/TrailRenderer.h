#pragma once
// A trail behind a moving object: while it emits, it keeps where its object
// was at the end of each frame (a new point once the object has moved
// "minVertexDistance"), each point for "time" seconds of game time; its width
// multiplier; and how often it was cleared.
//
// Authored fields: those of Renderer, "widthMultiplier", "emitting", "time",
// "minVertexDistance".
#include <deque>

#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

struct TrailPoint {
    Vector3 position;
    // The game time it was laid down.
    double time = 0.0;
};

class TrailRenderer : public ComponentOf<TrailRenderer, Renderer> {
public:
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float value) { _widthMultiplier = value; }
    bool emitting() const { return _emitting; }
    void SetEmitting(bool value) { _emitting = value; }
    // How long a point stays, seconds.
    float time() const { return _time; }
    // Removes every point of the trail.
    void Clear();
    int ClearCount() const { return _clearCount; }
    // The trail's points, oldest first.
    const std::deque<TrailPoint>& points() const { return _points; }

    void Deserialize(SceneReader& reader) override;

protected:
    void LateUpdate() override;
    void OnDisable() override { _points.clear(); }

private:
    float _widthMultiplier = 1.f;
    bool _emitting = true;
    float _time = 0.3f;
    float _minVertexDistance = 0.1f;
    int _clearCount = 0;
    std::deque<TrailPoint> _points;
};

}  // namespace engine
