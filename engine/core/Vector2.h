/*
 * Two-component float vector passed by value, whose operators return new vectors and whose
 * length-based methods all build on SqrMagnitude.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.f, 0.f}; }
    static constexpr Vector2 One() { return {1.f, 1.f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares the components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Lengths up to 1e-5 give Zero instead of a division by almost nothing, so the result is
        // not always a unit vector.
        return m > 1e-5f ? *this / m : Zero();
    }
    // The vector shortened to at most maxLength.
    Vector2 ClampMagnitude(float maxLength) const {
        float sq = SqrMagnitude();
        // Comparing squares spares the root for vectors already short enough. With a limit of 2,
        // (3, 4) has 25 > 4 and becomes (1.2, 1.6).
        if (sq <= maxLength * maxLength) return *this;
        return Normalized() * maxLength;
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: 1.5 goes half the distance beyond b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
