#pragma once
// A single-currency level table: row L holds the value at level L and the price
// of the step to level L + 1, paid in the currency of the service reading it.
#include "core/grades/GradeData.h"
#include "core/grades/GradeReward.h"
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

    // A non-empty list of { "price", "reward" } rows; every price but the last above zero.
    static LevelDataList FromData(const data::DataReader& reader) { return LevelDataList(ReadRows(reader)); }

    static std::vector<GradeData<T>> ReadRows(const data::DataReader& reader) {
        const std::size_t size = reader.Size();
        if (size == 0) reader.Fail("must not be empty");
        std::vector<GradeData<T>> rows;
        for (std::size_t i = 0; i < size; ++i) {
            const data::DataReader row = reader.At(i);
            GradeData<T> data(row.Amount("price"), ReadReward<T>(row.Field("reward")));
            CheckStepPrice(row.Field("price"), data.Price, i + 1 == size);
            rows.push_back(std::move(data));
        }
        return rows;
    }
};

}  // namespace zorez::grades
