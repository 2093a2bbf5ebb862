#pragma once
// A spot of the island where the saw comes out: the player within its radius
// plus the saw's reach.
//
// Authored field: "_radius" (0 when not set).
#include "engine/scene/Component.h"
#include "hunt/units/IGetRange.h"

namespace zorez::views::trees {

class SawPointView : public engine::ComponentOf<SawPointView>, public interfaces::IGetRange {
public:
    engine::Vector3 Position() const override;
    float Range() const override { return _radius; }

    void Deserialize(engine::SceneReader& reader) override;

private:
    float _radius = 0.f;
};

}  // namespace zorez::views::trees
