#pragma once
// Alpha and interactability for a UI subtree: an element is interactable only
// when every group above it (up to one that ignores its parents) is.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float a);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    // A group that blocks no raycasts lets no pointer reach its elements.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    // Whether the groups on the object and above it let it be used, and let pointers reach it.
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsPointer(const GameObject* object);

    void Deserialize(SceneReader& reader) override;

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
