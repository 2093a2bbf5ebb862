#pragma once
// The star levels: the stars needed to leave each level and what reaching each
// next level pays.
#include <cstdint>
#include <vector>

#include "core/currencies/Price.h"
#include "core/data/DataReader.h"

namespace zorez::levels {

class ProgressionData {
public:
    ProgressionData() = default;
    ProgressionData(std::vector<std::int32_t> starsToLevelUp, std::vector<std::vector<currencies::Price>> levelRewards)
        : _starsToLevelUp(std::move(starsToLevelUp)), _levelRewards(std::move(levelRewards)) {}

    // { "starsToLevelUp": [3, 4, ...], "levelRewards": [ [ PRICE, ... ], ... ] }: at
    // least one star level, each needing one star or more.
    static ProgressionData FromData(const data::DataReader& reader);

    // The highest star level: the index of the last entry of the star table.
    int LastLevel() const { return static_cast<int>(_starsToLevelUp.size()) - 1; }
    // Stars needed to go from currentLevel to the next; past the end the last
    // entry. A negative level logs an error and gives the largest int, as does
    // an empty table (without the error).
    std::int32_t StarsToLevelUp(int currentLevel) const;
    // What reaching level + 1 pays; past the end the last entry. A negative level
    // logs an error and gives nothing, as does an empty table (without the error).
    std::vector<currencies::Price> GetLevelRewards(int level) const;

private:
    std::vector<std::int32_t> _starsToLevelUp;
    std::vector<std::vector<currencies::Price>> _levelRewards;
};

}  // namespace zorez::levels
