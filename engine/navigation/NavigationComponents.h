#pragma once
namespace engine {
// Registers NavMeshSurface, NavMeshAgent and NavMeshObstacle for scene descriptions.
void RegisterNavigationComponents();
}  // namespace engine
