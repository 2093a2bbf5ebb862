#include "engine/display/DrawnKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {

std::uint8_t DrawnKinds::Of(const Component& component) {
    static std::unordered_map<const std::type_info*, std::uint8_t> known;
    const std::type_info* type = &typeid(component);
    if (auto it = known.find(type); it != known.end())
        return it->second;
    std::uint8_t kinds = 0;
    if (dynamic_cast<const Renderer*>(&component))
        kinds |= kRenderer;
    if (dynamic_cast<const TrailRenderer*>(&component))
        kinds |= kTrail;
    if (dynamic_cast<const ParticleSystem*>(&component))
        kinds |= kParticleSystem;
    if (dynamic_cast<const Text*>(&component))
        kinds |= kText;
    if (dynamic_cast<const Canvas*>(&component))
        kinds |= kCanvas;
    known.emplace(type, kinds);
    return kinds;
}

bool DrawnKinds::HasCanvas(const GameObject& object) {
    for (const auto& component : object.components())
        if ((Of(*component) & kCanvas) && component->IsAlive())
            return true;
    return false;
}

}  // namespace engine
