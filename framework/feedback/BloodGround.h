#pragma once
// A ground blood decal: on every enable it lifts itself a little along its up
// axis, shows one of its pictures at random and deactivates itself (back to
// its pool) after its time of game time.
//
// Authored fields: "bloodTypes" (object paths), "disableTime".
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorez::effects {

class BloodGround : public engine::ComponentOf<BloodGround> {
public:
    void ReturnToPool();
    void SetBloodTypes(std::vector<engine::GameObject*> bloodTypes);
    void SetDisableTime(float seconds) { _disableTime = seconds; }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _bloodTypes;
    float _disableTime = 0.f;
};

}  // namespace zorez::effects
