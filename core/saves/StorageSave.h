#pragma once
// The stock of one sale storage.
#include <cstdint>

namespace zorez::saves {

struct StorageSave {
    std::int32_t Count = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(Count);
    }
};

}  // namespace zorez::saves
