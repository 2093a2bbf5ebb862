/*
 * Creates walkable surfaces from boxes: one function does the building, and the named floors only
 * supply their pieces.
 */
#include "tests/support/NavMeshFixtures.h"

#include "engine/runtime/Engine.h"

namespace zorez::testing {

using engine::NavMeshPiece;

engine::NavMeshSurface* BuildNavMeshSurface(const std::vector<NavMeshPiece>& ground,
                                            const std::vector<NavMeshPiece>& blocking) {
    engine::GameObject* object = engine::Engine::Current().CreateGameObject("NavMesh");
    // The object stays inactive until both piece lists are filled, so the surface already has its
    // geometry when it is activated.
    object->SetActive(false);
    auto* surface = object->AddComponent<engine::NavMeshSurface>();
    surface->ground() = ground;
    surface->blocking() = blocking;
    object->SetActive(true);
    return surface;
}

engine::NavMeshSurface* BuildFlatRectangle(const std::vector<NavMeshPiece>& blocking) {
    // A box is given by centre and size: -0.1 + 0.2 / 2 puts the top at y = 0.
    return BuildNavMeshSurface({NavMeshPiece::Box({0.f, -0.1f, 0.f}, {20.f, 0.2f, 20.f})}, blocking);
}

engine::NavMeshSurface* BuildLCorridor() {
    // The boxes share an edge at z = 2, since the second spans 6 - 4 to 6 + 4.
    return BuildNavMeshSurface({NavMeshPiece::Box({5.f, -0.1f, 1.f}, {10.f, 0.2f, 2.f}),
                                NavMeshPiece::Box({9.f, -0.1f, 6.f}, {2.f, 0.2f, 8.f})});
}

engine::NavMeshSurface* BuildTwoFloors() {
    return BuildNavMeshSurface({NavMeshPiece::Box({-6.f, -0.1f, 0.f}, {8.f, 0.2f, 8.f}),
                                NavMeshPiece::Box({6.f, -0.1f, 0.f}, {8.f, 0.2f, 8.f})});
}

}  // namespace zorez::testing
