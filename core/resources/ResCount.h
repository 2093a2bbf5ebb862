#pragma once
// A resource kind with a whole count (1 when built empty).
#include <cstdint>

#include "core/resources/ResId.h"

namespace zorez::resources {

class ResCount {
public:
    ResCount() = default;
    ResCount(ResId id, std::int32_t count) : _id(id), _count(count) {}

    ResId Id() const { return _id; }
    std::int32_t Count() const { return _count; }
    // Lowers the count, never below zero.
    void Remove(std::int32_t n) { _count = _count - n < 0 ? 0 : _count - n; }

private:
    ResId _id = ResId::Res_1;
    std::int32_t _count = 1;
};

}  // namespace zorez::resources
