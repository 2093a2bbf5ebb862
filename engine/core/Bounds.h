/*
 * Stores only the centre and half-sizes; the corners are derived on demand, and Encapsulate goes
 * to corners and back.
 */
#pragma once
// An axis-aligned box: a centre and half-sizes (extents).
#include <algorithm>

#include "engine/core/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the extents: a size of 4 is stored as 2.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        // Points on a face count as inside.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box to hold the point.
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        // On one axis, a box from 0 to 2 given the point 6 gets centre 3 and extent 3.
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
