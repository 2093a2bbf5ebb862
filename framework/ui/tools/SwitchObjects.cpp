/*
 * Set drives both lists from one flag and remembers it, and enabling the component applies the
 * remembered flag again.
 */
#include "framework/ui/tools/SwitchObjects.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::ui::tools {

void SwitchObjects::SetObjects(std::vector<engine::GameObject*> enabled,
                               std::vector<engine::GameObject*> disabled) {
    // Only replaces the lists; the new objects keep their active state until the next Set or
    // enable.
    _enabled.assign(enabled.begin(), enabled.end());
    _disabled.assign(disabled.begin(), disabled.end());
}

void SwitchObjects::Set(bool isOn) {
    // Empty references are passed over, so a list may have gaps.
    for (const auto& g : _enabled)
        if (g)
            g->SetActive(isOn);
    for (const auto& g : _disabled)
        if (g)
            g->SetActive(!isOn);
    _isEnabled = isOn;
}

void SwitchObjects::Deserialize(engine::SceneReader& reader) {
    // The callback writes by index, so it relies on the list having first been resized to the
    // returned count.
    _enabled.resize(reader.ObjectRefs("_enabled", [this](std::size_t i, engine::GameObject* g) {
        _enabled[i] = engine::Ref<engine::GameObject>(g);
    }));
    _disabled.resize(reader.ObjectRefs("_disabled", [this](std::size_t i, engine::GameObject* g) {
        _disabled[i] = engine::Ref<engine::GameObject>(g);
    }));
    _isEnabled = reader.Bool("_isEnabled", _isEnabled);
}

void SwitchObjects::OnCloned(const engine::CloneMap& map) {
    for (auto& g : _enabled)
        g = map.Remap(g);
    for (auto& g : _disabled)
        g = map.Remap(g);
}

}  // namespace zorez::ui::tools
