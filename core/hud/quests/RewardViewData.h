#pragma once
// A pack reward as the menu previews it: the amount as text and the currency's icon.
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

namespace zorez::views::quests {

class RewardViewData {
public:
    RewardViewData(std::string count, engine::SpritePtr icon) : _count(std::move(count)), _icon(std::move(icon)) {}

    const std::string& Count() const { return _count; }
    const engine::SpritePtr& Icon() const { return _icon; }

private:
    std::string _count;
    engine::SpritePtr _icon;
};

}  // namespace zorez::views::quests
