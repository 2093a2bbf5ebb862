#pragma once
// Builds one Detour mesh with Recast from ground and blocking pieces.
//
// Settings, for agents of radius 0.5 and height 2:
//   cells 0.1 × 0.1 (height 0.1); walkable slope 45°; climb 0.4; clearance 2;
//   the walkable area keeps 0.4 (four cells) from blocking pieces and 0.5
//   from a floor's open edge, so a 1-unit gap between two blocks stays a
//   walkable lane; polygons of up to six corners; edges up to 12 units.
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPiece.h"

namespace engine {

class NavMeshBuilder {
public:
    static constexpr float kCellSize = 0.1f;
    static constexpr float kCellHeight = 0.1f;
    static constexpr float kWalkableSlope = 45.f;
    static constexpr int kWalkableHeightCells = 20;
    static constexpr int kWalkableClimbCells = 4;
    static constexpr int kWalkableRadiusCells = 4;

    // The mesh, or nullptr with the reason in error.
    static std::shared_ptr<NavMeshData> Build(const std::vector<NavMeshPiece>& ground,
                                              const std::vector<NavMeshPiece>& blocking, std::string& error);
};

}  // namespace engine
