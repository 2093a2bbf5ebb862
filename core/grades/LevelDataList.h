#pragma once
// A single-currency level table: row L holds the value at level L and the price
// of the step to level L + 1, paid in the currency of the service reading it.
#include "core/grades/GradeData.h"
#include "core/grades/LevelRows.h"

namespace zorez::grades {

template <class T>
class LevelDataList : public LevelRows<GradeData<T>> {
public:
    using LevelRows<GradeData<T>>::LevelRows;

    const GradeData<T>& GetLevel(int level) const { return this->GetGradeData(level); }
    const numbers::BigValue& GetPrice(int level) const { return this->GetGradeData(level).Price; }
    const T& GetData(int level) const { return this->GetGradeData(level).Reward; }
    void AddLevelData(GradeData<T> row) { this->Append(std::move(row)); }
};

}  // namespace zorez::grades
