#pragma once
// What a tween is known by for kills and queries: nothing, a scene object's
// identity, a text or a whole number. Ids compare by equality; an object id
// compares by the object's instance id, so it never matches another object
// that later reuses the memory. The empty id matches nothing.
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/scene/Object.h"

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(const Object* object) {
        if (object != nullptr) _value = ObjectKey{object->GetInstanceID()};
    }
    TweenId(std::string text) : _value(std::move(text)) {}
    TweenId(std::string_view text) : _value(std::string(text)) {}
    TweenId(const char* text) : _value(std::string(text)) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    TweenId(I number) : _value(static_cast<long long>(number)) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }
    bool operator==(const TweenId&) const = default;
    std::size_t Hash() const {
        return std::visit(
            [](const auto& v) -> std::size_t {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>)
                    return 0;
                else if constexpr (std::is_same_v<V, ObjectKey>)
                    return std::hash<int>()(v.instanceId) * 3;
                else
                    return std::hash<V>()(v);
            },
            _value);
    }

private:
    struct ObjectKey {
        int instanceId;
        bool operator==(const ObjectKey&) const = default;
    };
    std::variant<std::monostate, ObjectKey, std::string, long long> _value;
};

}  // namespace engine
