#pragma once
// A level table whose steps cost a list of prices in several currencies, paid
// together.
#include <vector>

#include "core/grades/CurrencyGradeData.h"
#include "core/grades/GradeReward.h"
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

    // A non-empty list of { "reward", "cost": [prices] } rows; an empty cost is a free step,
    // and every price of a step but the last row's is above zero.
    static MultiCurrencyLevelDataList FromData(const data::DataReader& reader) {
        const std::size_t size = reader.Size();
        if (size == 0) reader.Fail("must not be empty");
        std::vector<CurrencyGradeData<T>> rows;
        for (std::size_t i = 0; i < size; ++i) {
            const data::DataReader row = reader.At(i);
            const data::DataReader cost = row.Field("cost");
            std::vector<currencies::Price> prices;
            for (std::size_t p = 0; p < cost.Size(); ++p) {
                prices.push_back(currencies::Price::FromData(cost.At(p)));
                CheckStepPrice(cost.At(p).Field("amount"), prices.back().Amount(), i + 1 == size);
            }
            rows.emplace_back(std::move(prices), ReadReward<T>(row.Field("reward")));
        }
        return MultiCurrencyLevelDataList(std::move(rows));
    }
};

}  // namespace zorez::grades
