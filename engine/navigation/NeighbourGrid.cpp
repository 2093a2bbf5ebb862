/*
 * Stores points as chains in parallel arrays, where a bucket's head is its newest entry.
 */
#include "engine/navigation/NeighbourGrid.h"

#include <cmath>

namespace engine {

void NeighbourGrid::Reset(std::size_t count) {
    // A power of two, so the mask can replace a modulo; 10 points need 20 and get 32.
    std::size_t buckets = 16;
    while (buckets < count * 2) buckets *= 2;
    _mask = buckets - 1;
    _heads.assign(buckets, -1);
    _next.clear();
    _ids.clear();
    _cellX.clear();
    _cellZ.clear();
}

std::size_t NeighbourGrid::Bucket(int cx, int cz) const {
    auto h = static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cz) * 19349663u;
    return h & _mask;
}

void NeighbourGrid::Insert(int id, Vector3 position) {
    // Floor, unlike a plain cast, puts -0.5 in cell -1 instead of cell 0.
    int cx = static_cast<int>(std::floor(position.x / kCellSize));
    int cz = static_cast<int>(std::floor(position.z / kCellSize));
    std::size_t bucket = Bucket(cx, cz);
    int entry = static_cast<int>(_ids.size());
    _ids.push_back(id);
    _cellX.push_back(cx);
    _cellZ.push_back(cz);
    _next.push_back(_heads[bucket]);
    _heads[bucket] = entry;
}

}  // namespace engine
