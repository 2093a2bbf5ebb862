/*
 * Fills the component registry with three types, each under a string equal to its class name; the
 * namespaces, which differ between them, are not part of that string.
 */
#include "framework/tools/RoutineComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/statemachine/routine_based/RoutineStateMachine.h"
#include "framework/tools/CastExecutor.h"
#include "framework/tools/RoutineExecutor.h"

namespace zorez {

void RegisterRoutineComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<statemachines::routine_based::RoutineStateMachine>("RoutineStateMachine");
    ComponentRegistry::Register<cast_execution::RoutineExecutor>("RoutineExecutor");
    ComponentRegistry::Register<cast_execution::CastExecutor>("CastExecutor");
}

}  // namespace zorez
