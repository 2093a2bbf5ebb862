/*
 * Startup captures the origin and draws a table of shrinking random offsets; Apply then
 * interpolates between neighbours in it. The table stays fixed after startup, so the same position
 * gives the same offset.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/ValueTween.h"

namespace engine {

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _strength(strength),
      _vibrato(std::max(1, vibrato)) {}

void ShakeTween::Startup() {
    _origin = _getter();
    // Vibrato 10 over 0.5 seconds gives 5 segments. At least 2 are needed to have an inner point
    // that moves.
    const int segments = std::max(2, static_cast<int>(std::lround(_vibrato * duration())));
    _points.assign(static_cast<std::size_t>(segments) + 1, Vector3::Zero());
    for (int i = 1; i < segments; ++i) {
        // With 4 segments the inner points are scaled by 0.75, 0.5 and 0.25.
        float decay = 1.f - static_cast<float>(i) / static_cast<float>(segments);
        _points[static_cast<std::size_t>(i)] = Vector3::Scale(Random::InsideUnitSphere(), _strength) * decay;
    }
}

void ShakeTween::Apply(double position, bool forward) {
    const double e = Progress(position, forward);
    // Also keeps i + 1 inside the table below, as e stays under 1.
    if (e <= 0.0 || e >= 1.0) {
        _setter(_origin);
        return;
    }
    // With 5 segments, e = 0.5 gives 2.5: halfway between points 2 and 3.
    const double at = e * static_cast<double>(_points.size() - 1);
    const auto i = static_cast<std::size_t>(at);
    const float f = static_cast<float>(at - static_cast<double>(i));
    _setter(_origin + TweenMath::Lerp(_points[i], _points[i + 1], f));
}

}  // namespace engine
