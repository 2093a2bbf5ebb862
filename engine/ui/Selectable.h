#pragma once
// A UI control a finger can use: buttons, sliders, toggles and drop-downs.
// It reacts only while interactable, enabled, active in the hierarchy and not
// under a canvas group that forbids interaction.
#include "engine/scene/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool IsInteractable() const;

    void Deserialize(SceneReader& reader) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool _interactable = true;
};

}  // namespace engine
