#pragma once
// A giver's swappable eyes: the object of the given emotion shows, the others
// hide; None hides all. A missing object is skipped.
//
// Authored fields: "_normalEyes", "_angryEyes", "_scaredEyes" (object paths).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/givers/GiverEmotions.h"

namespace zorez::views::givers {

class GiverEyesChanger : public engine::ComponentOf<GiverEyesChanger> {
public:
    void ChangeEyes(zorez::givers::GiverEmotions type);

    void SetEyes(engine::GameObject* normal, engine::GameObject* angry, engine::GameObject* scared) {
        _normalEyes = normal;
        _angryEyes = angry;
        _scaredEyes = scared;
    }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::GameObject> _normalEyes;
    engine::Ref<engine::GameObject> _angryEyes;
    engine::Ref<engine::GameObject> _scaredEyes;
};

}  // namespace zorez::views::givers
