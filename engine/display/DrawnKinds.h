#pragma once
// What the window draws a component as, known from its type alone: worked out
// once per type, so that a frame's walk over every object does not test each
// component against each kind of drawn thing.
#include <cstdint>

namespace engine {

class Component;
class GameObject;

class DrawnKinds {
public:
    enum : std::uint8_t {
        kRenderer = 1,
        kTrail = 2,
        kParticleSystem = 4,
        kText = 8,
        kCanvas = 16,
    };

    // The kinds the component's type is (a trail is a renderer too); 0 when none.
    static std::uint8_t Of(const Component& component);
    // Whether the object holds a live canvas.
    static bool HasCanvas(const GameObject& object);
};

}  // namespace engine
