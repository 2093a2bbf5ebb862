#pragma once
// One kind of tree: the giver its fruit becomes, its health and its regrowth time.
#include <cstdint>

#include "core/data/DataReader.h"
#include "core/saves/GiverId.h"

namespace zorez::trees {

struct TreesData {
    givers::GiverId GiverId = givers::GiverId::Giver1;
    std::int32_t Health = 0;
    // Seconds of game time between the fruit's landing and the regrowth.
    float RespawnTime = 0.f;

    // Health is 1 or more and the respawn time not negative.
    static TreesData FromData(const data::DataReader& reader) {
        TreesData tree;
        tree.GiverId = reader.Enum<givers::GiverId>("giverId");
        tree.Health = reader.Int("health");
        if (tree.Health < 1) reader.Field("health").Fail("must be 1 or more");
        tree.RespawnTime = reader.Float("respawnTime");
        if (!(tree.RespawnTime >= 0.f)) reader.Field("respawnTime").Fail("must not be negative");
        return tree;
    }
};

}  // namespace zorez::trees
