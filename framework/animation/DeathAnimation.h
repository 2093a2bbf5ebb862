#pragma once
// Throws a dead unit's body parts away from the last hit: each part jumps and
// spins to a point scattered around the line of the hit, shows the part-fall
// effect there, shrinks and hides. The task ends one frame after every part
// is done, or quietly when the object is destroyed first.
//
// Authored fields: "deathParts" (object paths), "partsContainer" (object
// path), "time", "length", "randomDist".
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/EffectTypeId.h"

namespace zorez::animation {

class DeathAnimation : public engine::ComponentOf<DeathAnimation> {
public:
    engine::Task<> OnDeath(engine::Vector3 lastDamageDirection, effects::EffectTypeId partFallEffect);

    void SetParts(std::vector<engine::Transform*> deathParts, engine::Transform* partsContainer);
    void SetMotion(float time, float length, float randomDist) {
        _time = time;
        _length = length;
        _randomDist = randomDist;
    }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    bool IsDeathPart(const engine::Transform* t) const;

    std::vector<engine::Ref<engine::Transform>> _deathParts;
    engine::Ref<engine::Transform> _partsContainer;
    float _time = 0.5f;
    float _length = 3.f;
    float _randomDist = 2.f;
};

}  // namespace zorez::animation
