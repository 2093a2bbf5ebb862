/*
 * Switches a row between locked and reached by showing one group of objects and hiding the other,
 * and raises OnActivation on the change to reached. The last applied state is kept in _isActive,
 * so repeated calls do nothing. The special icon is switched separately and does not depend on
 * that state.
 */
#include "core/hud/PlayerGradeLevelView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void PlayerGradeLevelView::SetRowParts(engine::Text* levelText, engine::Text* titleText,
                                       const std::vector<engine::GameObject*>& lockedObjects,
                                       const std::vector<engine::GameObject*>& activeObjects,
                                       engine::GameObject* specialIcon) {
    _levelText = engine::Ref<engine::Text>(levelText);
    _titleText = engine::Ref<engine::Text>(titleText);
    _lockedObjects.assign(lockedObjects.begin(), lockedObjects.end());
    _activeObjects.assign(activeObjects.begin(), activeObjects.end());
    _specialIcon = engine::Ref<engine::GameObject>(specialIcon);
}

void PlayerGradeLevelView::SetSpecial(bool special) {
    if (engine::GameObject* g = _specialIcon.get()) g->SetActive(special);
}

void PlayerGradeLevelView::SetActive(bool isActive, bool /*isAnimated*/) {
    // _isActive starts empty, so even a first call with false gets through and sets up both
    // groups. After false, a call with true swaps them and raises the event; a second true returns
    // here.
    if (_isActive.has_value() && *_isActive == isActive) return;
    for (const auto& o : _lockedObjects)
        if (engine::GameObject* g = o.get()) g->SetActive(!isActive);
    for (const auto& o : _activeObjects)
        if (engine::GameObject* g = o.get()) g->SetActive(isActive);
    // Stored before the event, so a listener that calls SetActive(true) again returns early
    // instead of raising it once more.
    _isActive = isActive;
    if (isActive && OnActivation.HasListeners()) OnActivation();
}

void PlayerGradeLevelView::Deserialize(engine::SceneReader& reader) {
    ParameterView::Deserialize(reader);
    reader.ComponentRef("_levelText", _levelText);
    reader.ComponentRef("_titleText", _titleText);
    HudFields::ReadObjects(reader, "_lockedObjects", _lockedObjects);
    HudFields::ReadObjects(reader, "_activeObjects", _activeObjects);
    reader.ObjectRef("_specialIcon", [this](engine::GameObject* g) { _specialIcon = engine::Ref<engine::GameObject>(g); });
}

void PlayerGradeLevelView::OnCloned(const engine::CloneMap& map) {
    ParameterView::OnCloned(map);
    _levelText = map.Remap(_levelText);
    _titleText = map.Remap(_titleText);
    // Taken by reference so that the remapped entry replaces the one in the list.
    for (auto& o : _lockedObjects) o = map.Remap(o);
    for (auto& o : _activeObjects) o = map.Remap(o);
    _specialIcon = map.Remap(_specialIcon);
}

}  // namespace zorez::views::hud
