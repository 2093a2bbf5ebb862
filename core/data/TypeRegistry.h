#pragma once
// The types a polymorphic static-data field may hold: type tag -> factory.
// Each layer registers its own types for a base at boot (one registration
// function per layer, called from the game's registry of types).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace zorez::data {

class DataReader;

template <class Base>
class TypeRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>(const DataReader&)>;

    TypeRegistry() = delete;

    // A later registration under the same tag replaces the earlier one.
    static void Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }
    static const Factory* Find(const std::string& type) {
        auto it = Factories().find(type);
        return it == Factories().end() ? nullptr : &it->second;
    }

private:
    static std::unordered_map<std::string, Factory>& Factories() {
        static std::unordered_map<std::string, Factory> factories;
        return factories;
    }
};

}  // namespace zorez::data
