#pragma once
// The process-wide random source: one seedable generator behind a static facade.
// Seeded from the operating system at first use unless SetSeed runs first.
// Main thread only, like every other engine service.
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Random {
public:
    Random() = delete;

    // Restarts the sequence: the same seed gives the same draws.
    static void SetSeed(std::uint32_t seed);

    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in the closed range between min and max (either order).
    static float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform over the disc of radius 1 (edge included).
    static Vector2 InsideUnitCircle();
    // Uniform over the ball of radius 1 (surface included).
    static Vector3 InsideUnitSphere();
    // Uniform over the sphere of radius 1.
    static Vector3 OnUnitSphere();
};

}  // namespace engine
