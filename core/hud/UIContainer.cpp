/*
 * Fills the registry of HUD views, either from pointers given in code through SetParts or from the
 * scene through Deserialize. The two do not cover the same fields: SetParts writes seven of them,
 * while Deserialize reads those and the rest.
 */
#include "core/hud/UIContainer.h"

#include "core/hud/HudFields.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

// Overwrites all seven fields, so a part left null clears the view held before. The quest, dialog,
// tutorial and grade menu fields other than the player's keep their values.
void UIContainer::SetParts(const Parts& parts) {
    _levelUpMenuView = engine::Ref<hud::LevelUpMenuView>(parts.levelUpMenuView);
    _inventoryView = engine::Ref<hud::InventoryView>(parts.inventoryView);
    _progressionView = engine::Ref<hud::ProgressionView>(parts.progressionView);
    _playerGradeUIView = engine::Ref<hud::PlayerGradeUIView>(parts.playerGradeUIView);
    _levelsUIView = engine::Ref<hud::LevelsUIView>(parts.levelsUIView);
    _minersStorageUiView = engine::Ref<hud::MinersStorageUiView>(parts.minersStorageUiView);
    _tooltipView = engine::Ref<hud::TooltipView>(parts.tooltipView);
}

void UIContainer::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_levelUpMenuView", _levelUpMenuView);
    reader.ComponentRef("_inventoryView", _inventoryView);
    reader.ComponentRef("_progressionView", _progressionView);
    reader.ComponentRef("_playerGradeUIView", _playerGradeUIView);
    reader.ComponentRef("_levelsUIView", _levelsUIView);
    reader.ComponentRef("_minersStorageUiView", _minersStorageUiView);
    reader.ComponentRef("_tooltipView", _tooltipView);
    reader.ComponentRef("_questsMenu", _questsMenu);
    reader.ComponentRef("_dialogView", _dialogView);
    reader.ComponentRef("_tutorialArrow", _tutorialArrow);
    reader.ComponentRef("_tutorialHand", _tutorialHand);
    reader.ComponentRef("_serversGradeUIView", _serversGradeUIView);
    reader.ComponentRef("_minersGradeUIView", _minersGradeUIView);
    reader.ComponentRef("_cashiersGradeUIView", _cashiersGradeUIView);
    // The only field that is a map, with one grade menu per resource id, so it goes through the
    // shared HUD reader.
    HudFields::ReadMap(reader, "_converterGradeUIViews", 0, 100, _converterGradeUIViews);
}

}  // namespace zorez::views::hud
