#pragma once
// A resource kind with a whole count (1 when built empty).
#include <cstdint>

#include "core/data/DataReader.h"
#include "core/resources/ResId.h"

namespace zorez::resources {

class ResCount {
public:
    ResCount() = default;
    ResCount(ResId id, std::int32_t count) : _id(id), _count(count) {}
    // { "id": "Res_1", "count": 5 }, the count 1 or more.
    static ResCount FromData(const data::DataReader& reader) {
        const int count = reader.Int("count");
        if (count < 1) reader.Field("count").Fail("must be 1 or more");
        return ResCount(reader.Enum<ResId>("id"), count);
    }

    ResId Id() const { return _id; }
    std::int32_t Count() const { return _count; }
    // Lowers the count, never below zero.
    void Remove(std::int32_t n) { _count = _count - n < 0 ? 0 : _count - n; }

private:
    ResId _id = ResId::Res_1;
    std::int32_t _count = 1;
};

}  // namespace zorez::resources
