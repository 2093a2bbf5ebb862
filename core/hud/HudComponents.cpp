/*
 * Enters the HUD and quest view types in the engine's component registry, each under a text name.
 * One function makes all the calls, and it has to run before anything looks these names up. Every
 * type is a template argument, so its header must be included above; a new component needs both
 * its include and its line here.
 */
#include "core/hud/HudComponents.h"

#include "core/hud/ArrowToTarget.h"
#include "core/hud/CountUiView.h"
#include "core/hud/DialogView.h"
#include "core/hud/GradeMenuView.h"
#include "core/hud/GradeUIView.h"
#include "core/hud/InventoryView.h"
#include "core/hud/LevelUpMenuView.h"
#include "core/hud/LevelsMenuView.h"
#include "core/hud/LevelsUIView.h"
#include "core/hud/MainDescriptionView.h"
#include "core/hud/MainGradeUIView.h"
#include "core/hud/MinersStorageUiView.h"
#include "core/hud/NextParameterView.h"
#include "core/hud/ParameterView.h"
#include "core/hud/PlayerGradeLevelView.h"
#include "core/hud/PlayerGradeUIView.h"
#include "core/hud/ProgressionView.h"
#include "core/hud/ResUiView.h"
#include "core/hud/ResourceButtonView.h"
#include "core/hud/RewardMenuView.h"
#include "core/hud/RewardUIView.h"
#include "core/hud/TooltipView.h"
#include "core/hud/TutorialArrow.h"
#include "core/hud/TutorialMoveHandView.h"
#include "core/hud/UIContainer.h"
#include "core/hud/quests/QuestsMenu.h"
#include "engine/scene/ComponentRegistry.h"

namespace zorez {

// Naming each type in an ordinary function also ties its code into the program, where
// self-registering static objects in a library can be dropped by the linker.
void RegisterHudComponents() {
    using engine::ComponentRegistry;
    using namespace views::hud;
    // The name is a separate string, not derived from the type, so renaming a class leaves its
    // registered name as it was. Data that uses the old name depends on that string staying the
    // same.
    ComponentRegistry::Register<CountUiView>("CountUiView");
    ComponentRegistry::Register<ResUiView>("ResUiView");
    ComponentRegistry::Register<InventoryView>("InventoryView");
    ComponentRegistry::Register<ResourceButtonView>("ResourceButtonView");
    ComponentRegistry::Register<MinersStorageUiView>("MinersStorageUiView");
    ComponentRegistry::Register<UIContainer>("UIContainer");
    ComponentRegistry::Register<ProgressionView>("ProgressionView");
    ComponentRegistry::Register<LevelUpMenuView>("LevelUpMenuView");
    ComponentRegistry::Register<RewardUIView>("RewardUIView");
    ComponentRegistry::Register<RewardMenuView>("RewardMenuView");
    ComponentRegistry::Register<TooltipView>("TooltipView");
    ComponentRegistry::Register<ParameterView>("ParameterView");
    ComponentRegistry::Register<NextParameterView>("NextParameterView");
    ComponentRegistry::Register<PlayerGradeLevelView>("PlayerGradeLevelView");
    ComponentRegistry::Register<PlayerGradeUIView>("PlayerGradeUIView");
    ComponentRegistry::Register<LevelsMenuView>("LevelsMenuView");
    ComponentRegistry::Register<LevelsUIView>("LevelsUIView");
    ComponentRegistry::Register<GradeUIView>("GradeUIView");
    ComponentRegistry::Register<MainGradeUIView>("MainGradeUIView");
    ComponentRegistry::Register<MainDescriptionView>("MainDescriptionView");
    ComponentRegistry::Register<GradeMenuView>("GradeMenuView");
    // The quest views live in their own namespace and are written out in full, since the function
    // opens only views::hud. Their registered names carry no namespace, so they share one flat set
    // with the HUD names and must differ from them, as RewardView does from RewardUIView.
    ComponentRegistry::Register<views::quests::RewardView>("RewardView");
    ComponentRegistry::Register<views::quests::QuestUIView>("QuestUIView");
    ComponentRegistry::Register<views::quests::CurrentQuestView>("CurrentQuestView");
    ComponentRegistry::Register<views::quests::QuestCompleteView>("QuestCompleteView");
    ComponentRegistry::Register<views::quests::QuestsUIMenuView>("QuestsUIMenuView");
    ComponentRegistry::Register<views::quests::QuestsMenu>("QuestsMenu");
    ComponentRegistry::Register<DialogView>("DialogView");
    ComponentRegistry::Register<ArrowToTarget>("ArrowToTarget");
    ComponentRegistry::Register<TutorialArrow>("TutorialArrow");
    ComponentRegistry::Register<TutorialMoveHandView>("TutorialMoveHandView");
}

}  // namespace zorez
