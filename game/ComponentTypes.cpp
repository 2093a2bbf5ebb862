/*
 * Gathers the registration calls of the engine, the framework and the game's own modules behind
 * one function, so a program that loads scenes needs a single call for all of them. It keeps no
 * state of its own and simply runs the modules' functions one after another. Both fuzz programs
 * that call it do so once, before they create an Engine.
 */
#include "game/ComponentTypes.h"

#include "core/analytics/AnalyticsComponents.h"
#include "core/data/DataComponents.h"
#include "core/hud/HudComponents.h"
#include "core/resources/ResourceComponents.h"
#include "core/ui/CoreUiComponents.h"
#include "engine/EngineComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/animation/AnimationHelperComponents.h"
#include "framework/cheats/CheatsComponents.h"
#include "framework/feedback/FeedbackComponents.h"
#include "framework/localization/LocalizationComponents.h"
#include "framework/scenes/RegisterFrameworkSceneComponents.h"
#include "framework/tools/RoutineComponents.h"
#include "framework/tools/ToolsComponents.h"
#include "framework/ui/UiComponents.h"
#include "hunt/givers/GiverComponents.h"
#include "hunt/player/PlayerComponents.h"
#include "production/storages/StorageComponents.h"
#include "game/GameComponents.h"
#include "production/ProductionComponents.h"
#include "production/SaleComponents.h"
#include "production/workers/WorkerComponents.h"
#include "guidance/GuidanceComponents.h"
#include "upgrades/UpgradesComponents.h"

namespace zorez::game {

// A new module takes part once its register function is called here and its header is included
// above; a scene can name a component type only after the type has been registered.
void RegisterAllComponentTypes() {
    engine::RegisterEngineComponents();
    // Calls without a prefix are looked up in zorez::game and then in zorez; the prefixed ones
    // live in nested namespaces such as zorez::data.
    RegisterFrameworkComponents();
    RegisterFrameworkSceneComponents();
    RegisterFeedbackComponents();
    RegisterAnimationHelperComponents();
    RegisterRoutineComponents();
    RegisterToolsComponents();
    RegisterLocalizationComponents();
    RegisterUiComponents();
    RegisterCheatsComponents();
    data::RegisterDataComponents();
    RegisterCoreUiComponents();
    resources::RegisterResourceComponents();
    analytics::RegisterAnalyticsComponents();
    RegisterHudComponents();
    player::RegisterPlayerComponents();
    givers::RegisterGiverComponents();
    upgrades::RegisterUpgradesComponents();
    production::RegisterStorageComponents();
    production::RegisterProductionComponents();
    production::RegisterSaleComponents();
    production::RegisterWorkerComponents();
    guidance::RegisterGuidanceComponents();
    RegisterGameComponents();
}

}  // namespace zorez::game
