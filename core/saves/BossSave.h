#pragma once
// The record of one boss kind: kills on this island and the UTC time of the
// last kill ("yyyyMMddHHmmss", empty until the first write).
#include <cstdint>
#include <string>

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>

#include "core/saves/GiverId.h"

namespace zorez::saves {

struct BossSave {
    givers::GiverId Id = givers::GiverId::Giver1;
    std::int32_t KilledCount = 0;
    std::string LastKillTime;

    template <class Archive>
    void save(Archive& archive) const {
        archive(static_cast<std::int32_t>(Id), KilledCount, LastKillTime);
    }

    template <class Archive>
    void load(Archive& archive) {
        std::int32_t id = 0;
        archive(id, KilledCount, LastKillTime);
        Id = static_cast<givers::GiverId>(id);
    }
};

}  // namespace zorez::saves
