#pragma once
// A read-only level table whose steps are paid in Soft money (the market's).
#include "core/grades/GradeData.h"
#include "core/grades/LevelDataList.h"
#include "core/grades/LevelRows.h"

namespace zorez::grades {

template <class T>
class SoftLevelDataList : public LevelRows<GradeData<T>> {
public:
    using LevelRows<GradeData<T>>::LevelRows;

    const numbers::BigValue& GetPrices(int level) const { return this->GetGradeData(level).Price; }
    const T& GetData(int level) const { return this->GetGradeData(level).Reward; }

    // The rows of a single-currency table.
    static SoftLevelDataList FromData(const data::DataReader& reader) {
        return SoftLevelDataList(LevelDataList<T>::ReadRows(reader));
    }
};

}  // namespace zorez::grades
