#pragma once
// One row of the player-upgrade panel's level list: locked or reached, with a
// special mark; the scene's activation callbacks run when it becomes reached.
#include <optional>
#include <vector>

#include "core/hud/ParameterView.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace zorez::views::hud {

class PlayerGradeLevelView : public engine::ComponentOf<PlayerGradeLevelView, ParameterView> {
public:
    // Run each time the row becomes reached.
    engine::Event<> OnActivation;

    void SetRowParts(engine::Text* levelText, engine::Text* titleText,
                     const std::vector<engine::GameObject*>& lockedObjects,
                     const std::vector<engine::GameObject*>& activeObjects, engine::GameObject* specialIcon);
    engine::Text* LevelText() const { return _levelText.get(); }
    engine::Text* TitleText() const { return _titleText.get(); }

    void SetSpecial(bool special);
    // The first call always applies; later ones only when the state changes.
    void SetActive(bool isActive, bool isAnimated);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _titleText;
    std::vector<engine::Ref<engine::GameObject>> _lockedObjects;
    std::vector<engine::Ref<engine::GameObject>> _activeObjects;
    engine::Ref<engine::GameObject> _specialIcon;
    std::optional<bool> _isActive;
};

}  // namespace zorez::views::hud
