#pragma once
// The current island index, from 0; only an island purchase raises it.
#include <cstdint>

namespace zorez::levels {

struct LevelsSave {
    std::int32_t Level = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(Level);
    }
};

}  // namespace zorez::levels
