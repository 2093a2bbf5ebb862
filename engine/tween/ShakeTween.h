#pragma once
// Shakes a value: it jumps between random offsets within the strength
// (per axis), `vibrato` times a second, the offsets shrinking to nothing,
// and ends on the value it started from. The offsets come from
// engine::Random when the tween starts.
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTween final : public Tween {
public:
    ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
               Vector3 strength, int vibrato);

protected:
    void Startup() override;
    void Apply(double position, bool forward) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _origin;
    Vector3 _strength;
    int _vibrato;
    // Offsets at evenly spaced points of the tween, the first and last zero.
    std::vector<Vector3> _points;
};

}  // namespace engine
