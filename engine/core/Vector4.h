/*
 * Plain four-component float value that starts at zero and offers only construction and exact
 * comparison, with no arithmetic.
 */
#pragma once
namespace engine {

struct Vector4 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 0.f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Vector4 Zero() { return {}; }
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
