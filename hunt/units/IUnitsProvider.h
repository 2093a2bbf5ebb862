#pragma once
// A source of units of one kind near a position, by the provider's own rule.
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"

namespace zorez::interfaces {

template <class T>
class IUnitsProvider {
public:
    virtual ~IUnitsProvider() = default;
    // A new list on every call.
    virtual std::vector<std::shared_ptr<T>> InRange(engine::Vector3 position, float range) const = 0;
};

}  // namespace zorez::interfaces
