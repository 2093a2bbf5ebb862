/*
 * Keeps one table of factories by type name; a later registration under the same name replaces the
 * earlier one.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

std::unordered_map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Factories() {
    // Built on first call, so registering during static initialisation works.
    static std::unordered_map<std::string, Factory> factories;
    return factories;
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::IsRegistered(const std::string& typeName) { return Factories().count(typeName) > 0; }

}  // namespace engine
