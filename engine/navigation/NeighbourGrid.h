#pragma once
// Points on the ground plane in a uniform grid of square cells hashed into a
// bucket table; a query visits the cells a circle covers, each cell's points
// newest first, so the same insertions give the same visits.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class NeighbourGrid {
public:
    static constexpr float kCellSize = 2.f;

    // Starts over for count points.
    void Reset(std::size_t count);
    void Insert(int id, Vector3 position);
    // Calls visit(id) for every point whose cell the circle touches.
    template <class F>
    void Query(Vector3 center, float radius, F&& visit) const;

private:
    std::size_t Bucket(int cx, int cz) const;

    std::vector<int> _heads;
    std::vector<int> _next;
    std::vector<int> _ids;
    std::vector<std::int32_t> _cellX;
    std::vector<std::int32_t> _cellZ;
    std::size_t _mask = 0;
};

template <class F>
void NeighbourGrid::Query(Vector3 center, float radius, F&& visit) const {
    if (_heads.empty()) return;
    int x0 = static_cast<int>(std::floor((center.x - radius) / kCellSize));
    int x1 = static_cast<int>(std::floor((center.x + radius) / kCellSize));
    int z0 = static_cast<int>(std::floor((center.z - radius) / kCellSize));
    int z1 = static_cast<int>(std::floor((center.z + radius) / kCellSize));
    for (int cz = z0; cz <= z1; ++cz)
        for (int cx = x0; cx <= x1; ++cx)
            for (int e = _heads[Bucket(cx, cz)]; e >= 0; e = _next[e])
                if (_cellX[e] == cx && _cellZ[e] == cz) visit(_ids[e]);
}

}  // namespace engine
