#pragma once
// Jumps a position to an end point: the position moves straight towards it
// while each of the jumps lifts it on a parabola of the given height.
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class JumpTween final : public Tween {
public:
    JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
              int jumps, float duration);

protected:
    void Startup() override;
    void Apply(double position, bool forward) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _start;
    Vector3 _end;
    float _power;
    int _jumps;
};

}  // namespace engine
