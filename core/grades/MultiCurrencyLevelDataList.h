#pragma once
// A level table whose steps cost a list of prices in several currencies, paid
// together.
#include <vector>

#include "core/grades/CurrencyGradeData.h"
#include "core/grades/LevelRows.h"

namespace zorez::grades {

template <class T>
class MultiCurrencyLevelDataList : public LevelRows<CurrencyGradeData<T>> {
public:
    using LevelRows<CurrencyGradeData<T>>::LevelRows;

    // The row's own cost list.
    const std::vector<currencies::Price>& GetPrices(int level) const { return this->GetGradeData(level).Cost; }
    const T& GetData(int level) const { return this->GetGradeData(level).Reward; }
    void AddLevelData(CurrencyGradeData<T> row) { this->Append(std::move(row)); }
};

}  // namespace zorez::grades
