/*
 * Works out on each call whether the control can be used, so a change in a canvas group needs no
 * notification here.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneReader.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Deserialize(SceneReader& reader) {
    _interactable = reader.Bool("interactable", _interactable);
}

}  // namespace engine
