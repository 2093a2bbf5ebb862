#pragma once
// Punches a value: it swings out by the punch vector and back, `vibrato`
// times, each swing smaller, and ends on the value it started from.
// Elasticity (0 to 1) scales the swings past the start on the other side.
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class PunchTween final : public Tween {
public:
    PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
               int vibrato, float elasticity);

protected:
    void Startup() override;
    void Apply(double position, bool forward) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _origin;
    Vector3 _punch;
    int _vibrato;
    float _elasticity;
};

}  // namespace engine
