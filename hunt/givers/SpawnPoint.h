#pragma once
// A scene marker of a giver kind's home area: new givers appear inside it and
// the behaviour states walk and measure the player against it.
//
// Authored field: "range" (default 3).
#include "engine/scene/Component.h"
#include "hunt/units/IGetRange.h"

namespace zorez::givers {

class SpawnPoint : public engine::ComponentOf<SpawnPoint>, public interfaces::IGetRange {
public:
    engine::Vector3 Position() const override;
    float Range() const override { return _range; }
    void SetRange(float range) { _range = range; }

    // A point at the marker's height within the range, more often near the
    // centre: the horizontal projection of a point drawn inside the unit ball.
    engine::Vector3 GetRandomPosition() const;

    void Deserialize(engine::SceneReader& reader) override;

private:
    float _range = 3.f;
};

}  // namespace zorez::givers
