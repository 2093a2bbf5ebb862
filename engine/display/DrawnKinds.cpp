#include "engine/display/DrawnKinds.h"

#include <array>
#include <cstddef>
#include <typeinfo>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The kinds of the types met so far, open-addressed by the type's address: the
// lookup runs for every component of every active object, several times a frame.
struct KnownType {
    const std::type_info* type = nullptr;
    std::uint8_t kinds = 0;
};
constexpr std::size_t kKnownSlots = 1024;
std::array<KnownType, kKnownSlots> known;
std::size_t knownCount = 0;

std::uint8_t KindsOf(const Component& component) {
    std::uint8_t kinds = 0;
    if (dynamic_cast<const Renderer*>(&component))
        kinds |= DrawnKinds::kRenderer;
    if (dynamic_cast<const TrailRenderer*>(&component))
        kinds |= DrawnKinds::kTrail;
    if (dynamic_cast<const ParticleSystem*>(&component))
        kinds |= DrawnKinds::kParticleSystem;
    if (dynamic_cast<const Text*>(&component))
        kinds |= DrawnKinds::kText;
    if (dynamic_cast<const Canvas*>(&component))
        kinds |= DrawnKinds::kCanvas;
    return kinds;
}

}  // namespace

std::uint8_t DrawnKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kKnownSlots;
    while (known[slot].type && known[slot].type != type) slot = (slot + 1) % kKnownSlots;
    if (known[slot].type)
        return known[slot].kinds;
    const std::uint8_t kinds = KindsOf(component);
    // Kept while the table is at most three quarters full, so that every search ends soon.
    if (knownCount < kKnownSlots * 3 / 4) {
        known[slot] = {type, kinds};
        ++knownCount;
    }
    return kinds;
}

bool DrawnKinds::HasCanvas(const GameObject& object) {
    for (const auto& component : object.components())
        if ((Of(*component) & kCanvas) && component->IsAlive())
            return true;
    return false;
}

}  // namespace engine
