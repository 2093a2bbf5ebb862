/*
 * Keeps a Ref to each HUD view and hands it out as a plain pointer, so that callers need to know
 * this one component and not where each view sits in the scene. The fields are filled by SetParts
 * or Deserialize before the accessors are of use. The container only passes the views on and calls
 * nothing on them.
 */
#pragma once
// The scene's registry of the HUD views, through which the island's services
// and the tutorial reach them.
#include "core/hud/DialogView.h"
#include "core/hud/GradeMenuView.h"
#include "core/hud/InventoryView.h"
#include "core/hud/LevelUpMenuView.h"
#include "core/hud/LevelsUIView.h"
#include "core/hud/MinersStorageUiView.h"
#include "core/hud/PlayerGradeUIView.h"
#include "core/hud/ProgressionView.h"
#include "core/hud/TooltipView.h"
#include "core/hud/TutorialArrow.h"
#include "core/hud/TutorialMoveHandView.h"
#include "core/hud/quests/QuestsMenu.h"
#include "core/resources/ResId.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::views::hud {

// Several accessors have the same name as the class they return. Inside this class such a name
// means the method, so the types are written with hud:: or quests:: in front; dropping the
// qualifier breaks the build. GradeMenuView needs none, as no accessor is called that.
class UIContainer : public engine::ComponentOf<UIContainer> {
public:
    // The views that can be wired from code. Each starts as null, so a caller names just those it
    // has.
    struct Parts {
        hud::LevelUpMenuView* levelUpMenuView = nullptr;
        hud::InventoryView* inventoryView = nullptr;
        hud::ProgressionView* progressionView = nullptr;
        hud::PlayerGradeUIView* playerGradeUIView = nullptr;
        hud::LevelsUIView* levelsUIView = nullptr;
        hud::MinersStorageUiView* minersStorageUiView = nullptr;
        hud::TooltipView* tooltipView = nullptr;
    };
    void SetParts(const Parts& parts);

    // Like the other pointer accessors, gives null when its Ref is empty, so callers check the
    // result.
    hud::LevelUpMenuView* LevelUpMenuView() const { return _levelUpMenuView.get(); }
    hud::InventoryView* InventoryView() const { return _inventoryView.get(); }
    hud::ProgressionView* ProgressionView() const { return _progressionView.get(); }
    hud::PlayerGradeUIView* PlayerGradeUIView() const { return _playerGradeUIView.get(); }
    hud::LevelsUIView* LevelsUIView() const { return _levelsUIView.get(); }
    hud::MinersStorageUiView* MinersStorageUiView() const { return _minersStorageUiView.get(); }
    hud::TooltipView* TooltipView() const { return _tooltipView.get(); }
    quests::QuestsMenu* QuestsMenu() const { return _questsMenu.get(); }
    hud::DialogView* DialogView() const { return _dialogView.get(); }
    hud::TutorialArrow* TutorialArrow() const { return _tutorialArrow.get(); }
    hud::TutorialMoveHandView* TutorialHand() const { return _tutorialHand.get(); }
    // The three staff menus share one class and differ only in which field they come from.
    GradeMenuView* ServersGradeUIView() const { return _serversGradeUIView.get(); }
    GradeMenuView* MinersGradeUIView() const { return _minersGradeUIView.get(); }
    GradeMenuView* CashiersGradeUIView() const { return _cashiersGradeUIView.get(); }
    // The grade menu of the converter making the resource, by output resource id.
    const engine::OrderedMap<zorez::resources::ResId, engine::Ref<GradeMenuView>>& ConverterGradeUIViews() const {
        // Returned by reference, so it is valid only as long as this container. A resource may
        // have no entry, and an entry's Ref may be empty.
        return _converterGradeUIViews;
    }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<hud::LevelUpMenuView> _levelUpMenuView;
    engine::Ref<hud::InventoryView> _inventoryView;
    engine::Ref<hud::ProgressionView> _progressionView;
    engine::Ref<hud::PlayerGradeUIView> _playerGradeUIView;
    engine::Ref<hud::LevelsUIView> _levelsUIView;
    engine::Ref<hud::MinersStorageUiView> _minersStorageUiView;
    engine::Ref<hud::TooltipView> _tooltipView;
    // From here on the fields have no counterpart in Parts and are set by Deserialize alone.
    engine::Ref<quests::QuestsMenu> _questsMenu;
    engine::Ref<hud::DialogView> _dialogView;
    engine::Ref<hud::TutorialArrow> _tutorialArrow;
    engine::Ref<hud::TutorialMoveHandView> _tutorialHand;
    engine::Ref<GradeMenuView> _serversGradeUIView;
    engine::Ref<GradeMenuView> _minersGradeUIView;
    engine::Ref<GradeMenuView> _cashiersGradeUIView;
    engine::OrderedMap<zorez::resources::ResId, engine::Ref<GradeMenuView>> _converterGradeUIViews;
};

}  // namespace zorez::views::hud
