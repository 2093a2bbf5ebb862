/*
 * Reads the start position once at startup, then writes a straight line to the end plus a vertical
 * lift. Both follow the eased progress, so easing also shapes the jump timing.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/ValueTween.h"

namespace engine {

JumpTween::JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
                     int jumps, float duration)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _power(power),
      _jumps(std::max(1, jumps)) {}

void JumpTween::Startup() { _start = _getter(); }

void JumpTween::Apply(double position, bool forward) {
    const float e = Progress(position, forward);
    Vector3 v = TweenMath::Lerp(_start, _end, e);
    // Where in its own jump the position is: 0 at each take-off and landing.
    double cycle = static_cast<double>(e) * _jumps;
    // With 2 jumps, e = 0.25 gives cycle 0.5 and the full lift; e = 1 gives f = 0, a landing.
    double f = cycle - std::floor(cycle);
    v.y += static_cast<float>(4.0 * f * (1.0 - f)) * _power;
    _setter(v);
}

}  // namespace engine
