/*
 * A plain value type of four floats; nothing here clamps them, so staying in range is up to the
 * caller.
 */
#pragma once
// A linear RGBA colour, components 0 to 1.
namespace engine {

struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    // Opaque by default, so a default-constructed colour equals Black(), not Clear().
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color Red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Green() { return {0.f, 1.f, 0.f, 1.f}; }

    // Compares the floats exactly, with no tolerance.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
