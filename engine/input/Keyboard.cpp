/*
 * Keeps one process-wide set of held keys, a bit per key, and derives a movement direction from
 * it.
 */
#include "engine/input/Keyboard.h"

#include <bitset>

namespace engine {
namespace {

// RightArrow must stay the last enumerator: its value 7 gives 8 bits, and a key after it would
// fall outside the set.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::RightArrow) + 1;

std::bitset<kKeyCount>& Held() {
    static std::bitset<kKeyCount> held;
    return held;
}

// A letter and its arrow count once, and opposite keys give 1 - 1 = 0.
float Axis(Key negative, Key negativeArrow, Key positive, Key positiveArrow) {
    const bool minus = Keyboard::IsPressed(negative) || Keyboard::IsPressed(negativeArrow);
    const bool plus = Keyboard::IsPressed(positive) || Keyboard::IsPressed(positiveArrow);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace

void Keyboard::Press(Key key) { Held().set(static_cast<std::size_t>(key)); }
void Keyboard::Release(Key key) { Held().reset(static_cast<std::size_t>(key)); }
bool Keyboard::IsPressed(Key key) { return Held().test(static_cast<std::size_t>(key)); }
void Keyboard::Clear() { Held().reset(); }

Vector2 Keyboard::MoveDirection() {
    const Vector2 direction{Axis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow),
                            Axis(Key::S, Key::DownArrow, Key::W, Key::UpArrow)};
    // W with D gives (1, 1), shortened to about (0.71, 0.71), so diagonals are no faster.
    return direction.ClampMagnitude(1.f);
}

}  // namespace engine
