#pragma once
// Gives its object a random world rotation within a range on every enable.
//
// Authored fields: "minRotation", "maxRotation" (Euler angles in degrees).
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace zorez::animation {

class RandomRotation : public engine::ComponentOf<RandomRotation> {
public:
    void SetRange(engine::Vector3 minRotation, engine::Vector3 maxRotation) {
        _minRotation = minRotation;
        _maxRotation = maxRotation;
    }

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;

private:
    engine::Vector3 _minRotation;
    engine::Vector3 _maxRotation;
};

}  // namespace zorez::animation
