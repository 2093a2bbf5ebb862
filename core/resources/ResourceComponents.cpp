/*
 * Ties the name "PickUpView" to its component class in the engine's component registry.
 */
#include "core/resources/ResourceComponents.h"

#include "core/resources/PickUpView.h"
#include "engine/scene/ComponentRegistry.h"

namespace zorez::resources {

void RegisterResourceComponents() { engine::ComponentRegistry::Register<views::resources::PickUpView>("PickUpView"); }

}  // namespace zorez::resources
