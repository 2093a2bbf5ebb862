#pragma once
// The walkable ground of a scene, built into a navigation mesh when the
// object wakes (at scene load). Pieces are given in the object's space.
//
// Fields:
//   "ground":   [ PIECE, ... ]  walked on (the top face of each piece)
//   "blocking": [ PIECE, ... ]  static obstacles that cut their footprint out
//   PIECE: { "box": { "center": [x, y, z], "size": [x, y, z] } }
//        | { "polygon": [[x, z], ...] (convex), "bottom": y, "height": h }
// A bad piece is logged and skipped; a surface that builds nothing is logged
// with its scene and object, and the scene goes on without navigation.
#include <memory>
#include <vector>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPiece.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshSurface : public ComponentOf<NavMeshSurface> {
public:
    std::vector<NavMeshPiece>& ground() { return _ground; }
    std::vector<NavMeshPiece>& blocking() { return _blocking; }
    // Builds the mesh from the pieces; false (logged) when nothing could be built.
    bool BuildNavMesh();
    // The built mesh, or nullptr.
    const std::shared_ptr<NavMeshData>& data() const { return _data; }

    void Deserialize(SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Where() const;

    std::vector<NavMeshPiece> _ground;
    std::vector<NavMeshPiece> _blocking;
    std::shared_ptr<NavMeshData> _data;
};

}  // namespace engine
