/*
 * Fills the panel's references in one of two ways, from a Parts bundle built in code or from the
 * fields of a scene. Both write the same members, so a later SetParts replaces what was loaded.
 * Nothing here shows, hides or changes the parts themselves.
 */
#include "core/hud/PlayerGradeUIView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

// Every field is assigned, so one left at its default null replaces an earlier reference. To
// change a single part, pass the others again.
void PlayerGradeUIView::SetParts(const Parts& parts) {
    _parameterViews = parts.parameterViews;
    _nextParameterView = engine::Ref<hud::NextParameterView>(parts.nextParameterView);
    _levelText = engine::Ref<engine::Text>(parts.levelText);
    _priceText = engine::Ref<engine::Text>(parts.priceText);
    _levelUpButton = engine::Ref<engine::Button>(parts.levelUpButton);
    _playerGradeLevelView = engine::Ref<hud::PlayerGradeLevelView>(parts.playerGradeLevelView);
    _levelsContainer = engine::Ref<engine::Transform>(parts.levelsContainer);
    _currencyView = engine::Ref<CountUiView>(parts.currencyView);
    _scrollRect = engine::Ref<engine::ScrollRect>(parts.scrollRect);
    _closeButton = engine::Ref<engine::Button>(parts.closeButton);
    _openButton = engine::Ref<engine::Button>(parts.openButton);
    _content = engine::Ref<engine::GameObject>(parts.content);
    _alert = engine::Ref<engine::GameObject>(parts.alert);
}

void PlayerGradeUIView::Deserialize(engine::SceneReader& reader) {
    HudFields::ReadMap(reader, "_parameterViews", 0, 16, _parameterViews);
    reader.ComponentRef("_nextParameterView", _nextParameterView);
    reader.ComponentRef("_levelText", _levelText);
    reader.ComponentRef("_priceText", _priceText);
    reader.ComponentRef("_levelUpButton", _levelUpButton);
    reader.ComponentRef("_playerGradeLevelView", _playerGradeLevelView);
    reader.ComponentRef("_levelsContainer", _levelsContainer);
    reader.ComponentRef("_currencyView", _currencyView);
    reader.ComponentRef("_scrollRect", _scrollRect);
    reader.ComponentRef("_closeButton", _closeButton);
    reader.ComponentRef("_openButton", _openButton);
    // Game objects are read with a callback rather than straight into the reference; it captures
    // this, so the view has to exist when the reader calls it.
    reader.ObjectRef("_content", [this](engine::GameObject* g) { _content = engine::Ref<engine::GameObject>(g); });
    reader.ObjectRef("_alert", [this](engine::GameObject* g) { _alert = engine::Ref<engine::GameObject>(g); });
}

}  // namespace zorez::views::hud
