/*
 * Adds a fading sine wave along the punch vector to the value captured at startup.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchTween::PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato, float elasticity)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(1, vibrato)),
      _elasticity(std::clamp(elasticity, 0.f, 1.f)) {}

void PunchTween::Startup() { _origin = _getter(); }

void PunchTween::Apply(double position, bool forward) {
    const double e = Progress(position, forward);
    // Writes the exact origin at the ends, and wherever an overshooting ease leaves the range.
    if (e <= 0.0 || e >= 1.0) {
        _setter(_origin);
        return;
    }
    // With vibrato 1, e = 0.25 gives 0.75 of the punch; e = 0.75 with elasticity 0.5 gives -0.125.
    double wave = std::sin(2.0 * std::numbers::pi * _vibrato * e);
    if (wave < 0.0) wave *= _elasticity;
    _setter(_origin + _punch * static_cast<float>((1.0 - e) * wave));
}

}  // namespace engine
