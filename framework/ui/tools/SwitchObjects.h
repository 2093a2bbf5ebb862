#pragma once
// Two lists of objects switched oppositely: on shows the first list and hides the second.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorez::ui::tools {

class SwitchObjects : public engine::ComponentOf<SwitchObjects> {
public:
    void SetObjects(std::vector<engine::GameObject*> enabled, std::vector<engine::GameObject*> disabled);
    void Set(bool isOn);
    bool IsEnabled() const { return _isEnabled; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { Set(_isEnabled); }

private:
    std::vector<engine::Ref<engine::GameObject>> _enabled;
    std::vector<engine::Ref<engine::GameObject>> _disabled;
    bool _isEnabled = false;
};

}  // namespace zorez::ui::tools
