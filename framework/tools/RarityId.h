/*
 * Numbers rarities from 0 without gaps, as EnumExtensions needs for counting.
 */
#pragma once

namespace zorez::tools {

enum class RarityId {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
};

}  // namespace zorez::tools
