#pragma once
// One kind of tree: the giver its fruit becomes, its health and its regrowth time.
#include <cstdint>

#include "core/saves/GiverId.h"

namespace zorez::trees {

struct TreesData {
    givers::GiverId GiverId = givers::GiverId::Giver1;
    std::int32_t Health = 0;
    // Seconds of game time between the fruit's landing and the regrowth.
    float RespawnTime = 0.f;
};

}  // namespace zorez::trees
