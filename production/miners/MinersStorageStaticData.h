#pragma once
// The miners' storage's authored data: the capacity per resource kind at each
// size level, with the cost list of the next level.
//
// File: { "maxCapacityByLevel": [ { "reward": 20, "cost": [prices] }, ... ] }.
#include "core/data/DataReader.h"
#include "core/grades/MultiCurrencyLevelDataList.h"

namespace zorez::production {

class MinersStorageStaticData {
public:
    MinersStorageStaticData() = default;
    explicit MinersStorageStaticData(grades::MultiCurrencyLevelDataList<int> maxCapacityByLevel)
        : _maxCapacityByLevel(std::move(maxCapacityByLevel)) {}

    static MinersStorageStaticData FromData(const data::DataReader& reader);

    const grades::MultiCurrencyLevelDataList<int>& MaxCapacityByLevel() const { return _maxCapacityByLevel; }

private:
    grades::MultiCurrencyLevelDataList<int> _maxCapacityByLevel;
};

}  // namespace zorez::production
