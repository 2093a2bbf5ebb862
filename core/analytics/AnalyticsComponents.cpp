/*
 * Ties two component types to the names the engine's registry knows them by; a renamed string must
 * also change wherever it is looked up.
 */
#include "core/analytics/AnalyticsComponents.h"

#include "core/analytics/LumoInitializerRestarter.h"
#include "core/analytics/LumoSdkInitializer.h"
#include "engine/scene/ComponentRegistry.h"

namespace zorez::analytics {

void RegisterAnalyticsComponents() {
    engine::ComponentRegistry::Register<LumoSdkInitializer>("LumoSdkInitializer");
    engine::ComponentRegistry::Register<LumoInitializerRestarter>("LumoInitializerRestarter");
}

}  // namespace zorez::analytics
