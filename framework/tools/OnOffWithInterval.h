#pragma once
// Blinks an object: flips its active flag every interval (game seconds) while enabled.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class OnOffWithInterval : public engine::ComponentOf<OnOffWithInterval> {
public:
    void SetParts(float interval, engine::GameObject* object);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _interval = 0.f;
    engine::Ref<engine::GameObject> _object;
};

}  // namespace zorez::tools
