/*
 * Ties the names NavMeshSurface, NavMeshAgent and NavMeshObstacle to their component classes in
 * the registry, so it has to run before anything looks them up by name.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterNavigationComponents() {
    ComponentRegistry::Register<NavMeshSurface>("NavMeshSurface");
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
    ComponentRegistry::Register<NavMeshObstacle>("NavMeshObstacle");
}

}  // namespace engine
