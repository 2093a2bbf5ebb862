#pragma once
// Component types that scene descriptions may name, by type name.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/SlabAllocator.h"

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& typeName) {
        Factories()[typeName] = [] { return MakeShared<T>(); };
    }
    // A new component of that type, or null for a name nobody registered.
    static std::shared_ptr<Component> Create(const std::string& typeName);
    static bool IsRegistered(const std::string& typeName);

private:
    static std::unordered_map<std::string, Factory>& Factories();
};

}  // namespace engine
