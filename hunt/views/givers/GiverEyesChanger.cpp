/*
 * Switches a giver's eye objects to match an emotion. The references come from Deserialize or
 * SetEyes, and OnCloned moves them to the clone's objects.
 */
#include "hunt/views/givers/GiverEyesChanger.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::givers {

void GiverEyesChanger::ChangeEyes(zorez::givers::GiverEmotions type) {
    using zorez::givers::GiverEmotions;
    const auto show = [](const engine::Ref<engine::GameObject>& eyes, bool isShown) {
        if (engine::GameObject* g = eyes.get())
            g->SetActive(isShown);
    };
    // Each object is set on every call, so the previous emotion need not be remembered: Angry
    // sends false, true, false in this order.
    show(_normalEyes, type == GiverEmotions::Normal);
    show(_angryEyes, type == GiverEmotions::Angry);
    show(_scaredEyes, type == GiverEmotions::Scared);
}

void GiverEyesChanger::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_normalEyes", [this](engine::GameObject* g) { _normalEyes = g; });
    reader.ObjectRef("_angryEyes", [this](engine::GameObject* g) { _angryEyes = g; });
    reader.ObjectRef("_scaredEyes", [this](engine::GameObject* g) { _scaredEyes = g; });
}

void GiverEyesChanger::OnCloned(const engine::CloneMap& map) {
    // Without the remap, a clone could go on switching the eyes of the giver it was copied from.
    _normalEyes = map.Remap(_normalEyes);
    _angryEyes = map.Remap(_angryEyes);
    _scaredEyes = map.Remap(_scaredEyes);
}

}  // namespace zorez::views::givers
