#pragma once
// Counting over RarityId.
#include "framework/tools/RarityId.h"

namespace zorez::tools {

class EnumExtensions {
public:
    EnumExtensions() = delete;

    // The number of RarityId values; the argument only picks the enumeration.
    static constexpr int Max(RarityId) { return static_cast<int>(RarityId::Mythic) + 1; }
    static constexpr int Last(RarityId value) { return Max(value) - 1; }
    // The next value; the last one stays itself.
    static constexpr RarityId Next(RarityId value) {
        const int next = static_cast<int>(value) + 1;
        return next > Last(value) ? value : static_cast<RarityId>(next);
    }
};

}  // namespace zorez::tools
