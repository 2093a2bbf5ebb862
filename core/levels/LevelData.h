#pragma once
// One island: its scene, the Soft price of the next island (paid here), its HUD
// icon and its multipliers.
#include <cstdint>
#include <memory>

#include "core/levels/MapStaticData.h"
#include "engine/render/Sprite.h"
#include "framework/numbers/BigValue.h"

namespace zorez::levels {

struct LevelData {
    std::int32_t SceneIndex = 0;
    numbers::BigValue NextLevelPrice;
    engine::SpritePtr LevelIcon;
    std::shared_ptr<const levels::MapStaticData> MapStaticData = std::make_shared<levels::MapStaticData>();
};

}  // namespace zorez::levels
