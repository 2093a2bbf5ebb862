/*
 * Takes one snapshot in Awake and replays it in OnEnable, matching children by reference and not
 * by index, so reordering them does no harm.
 */
#include "framework/animation/ResetChildStates.h"

#include "engine/scene/GameObject.h"

namespace zorez::animation {

// Only direct children are recorded; deeper descendants keep whatever state they have.
void ResetChildStates::Awake() {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        _childStates.emplace_back(engine::Ref<engine::Transform>(child),
                                  ChildState{child->gameObject()->activeSelf(), child->localPosition(),
                                             child->forward(), child->localScale()});
    }
}

void ResetChildStates::OnEnable() {
    for (const auto& [ref, state] : _childStates) {
        engine::Transform* child = ref.get();
        // A child destroyed since the snapshot is skipped.
        if (child == nullptr)
            continue;
        child->gameObject()->SetActive(state.State);
        child->SetLocalPosition(state.Position);
        child->SetForward(state.Forward);
        child->SetLocalScale(state.Scale);
    }
}

}  // namespace zorez::animation
