#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::uint32_t NextBits() {
    return static_cast<std::uint32_t>(Generator()());
}

// Uniform in [-1, 1].
float Signed() {
    return Random::Value() * 2.f - 1.f;
}

}  // namespace

void Random::SetSeed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable.
    constexpr float kScale = 1.f / 16777215.f;
    return static_cast<float>(NextBits() >> 8) * kScale;
}

float Random::Range(float min, float max) {
    float value = min + (max - min) * Value();
    // Rounding of the product must not step outside the range.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely when span does not divide 2^32.
    std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t bits = NextBits();
    while (bits < limit)
        bits = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(min) + bits % span);
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Signed(), Signed()};
        if (p.SqrMagnitude() <= 1.f)
            return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Signed(), Signed(), Signed()};
        if (p.SqrMagnitude() <= 1.f)
            return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float sq = p.SqrMagnitude();
        // Points too near the centre have no reliable direction.
        if (sq > 1e-4f)
            return p / std::sqrt(sq);
    }
}

}  // namespace engine
