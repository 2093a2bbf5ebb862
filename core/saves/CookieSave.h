#pragma once
// The cookie spawner's record: the UTC time of the last throw ("yyyyMMddHHmmss",
// empty until the first) and the cookies left in the current batch.
#include <cstdint>
#include <string>

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>

namespace zorez::saves {

struct CookieSave {
    std::string LastSpawnTime;
    std::int32_t CountLeft = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(LastSpawnTime, CountLeft);
    }
};

}  // namespace zorez::saves
