#pragma once
// A trail behind a moving object: its width multiplier, whether it emits, and
// how often it was cleared (headless there is no trail geometry).
//
// Authored fields: those of Renderer, "widthMultiplier", "emitting".
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public ComponentOf<TrailRenderer, Renderer> {
public:
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float value) { _widthMultiplier = value; }
    bool emitting() const { return _emitting; }
    void SetEmitting(bool value) { _emitting = value; }
    // Removes every point of the trail.
    void Clear() { ++_clearCount; }
    int ClearCount() const { return _clearCount; }

    void Deserialize(SceneReader& reader) override;

private:
    float _widthMultiplier = 1.f;
    bool _emitting = true;
    int _clearCount = 0;
};

}  // namespace engine
