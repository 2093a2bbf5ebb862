/*
 * Answers whether the groups around an object permit interaction or pointers. Both queries share
 * one walk from the object up through its parents, which ends at the first refusal or after an
 * object with a group that ignores its parents. Disabled groups count for nothing, and an object
 * with no groups is allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/SceneReader.h"

namespace engine {
namespace {
template <class F>
bool AllGroups(const GameObject* object, F&& allows) {
    for (const GameObject* g = object; g; g = g->parent()) {
        bool stop = false;
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            if (!allows(*group))
                return false;
            // Only noted here, so the other groups on this same object still get their say before
            // the walk stops.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            break;
    }
    return true;
}
}  // namespace

void CanvasGroup::SetAlpha(float a) {
    _alpha = std::clamp(a, 0.f, 1.f);
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsPointer(const GameObject* object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

void CanvasGroup::Deserialize(SceneReader& reader) {
    SetAlpha(reader.Float("alpha", _alpha));
    _interactable = reader.Bool("interactable", _interactable);
    _blocksRaycasts = reader.Bool("blocksRaycasts", _blocksRaycasts);
    _ignoreParentGroups = reader.Bool("ignoreParentGroups", _ignoreParentGroups);
}

}  // namespace engine
