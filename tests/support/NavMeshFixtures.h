#pragma once
// Test meshes for anything that walks: surfaces built on an object of the
// running engine's active scene, as a scene load would build them.
//   FlatRectangle: 20 × 20 floor centred on the origin, top at y = 0.
//   LCorridor: a 2-wide corridor from x = 0 to 10 along z 0..2, then up
//              along x 8..10 to z = 10 (top at y = 0).
//   TwoFloors: floors x -10..-2 and x 2..10 (z -4..4), with nothing between.
#include <vector>

#include "engine/navigation/NavMeshPiece.h"
#include "engine/navigation/NavMeshSurface.h"

namespace zorez::testing {

engine::NavMeshSurface* BuildNavMeshSurface(const std::vector<engine::NavMeshPiece>& ground,
                                            const std::vector<engine::NavMeshPiece>& blocking = {});
engine::NavMeshSurface* BuildFlatRectangle(const std::vector<engine::NavMeshPiece>& blocking = {});
engine::NavMeshSurface* BuildLCorridor();
engine::NavMeshSurface* BuildTwoFloors();

}  // namespace zorez::testing
