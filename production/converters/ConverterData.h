#pragma once
// The definition of one converter: what it takes and makes, how many inputs
// make one product, and its three level tables (conversion time, price per
// product, profit factor).
#include "core/data/DataReader.h"
#include "core/grades/LevelDataList.h"
#include "core/grades/MultiCurrencyLevelDataList.h"
#include "core/resources/ResId.h"
#include "framework/numbers/BigValue.h"

namespace zorez::production {

class ConverterData {
public:
    ConverterData() = default;
    ConverterData(resources::ResId inputResource, resources::ResId outputResource, int inCountToConvert,
                  grades::LevelDataList<float> convertDurations, grades::LevelDataList<numbers::BigValue> price,
                  grades::MultiCurrencyLevelDataList<float> profitMultiplier);

    // { "inputResource", "outputResource", "inCountToConvert" (1 or more),
    //   "convertDurations", "price": level rows, "profitMultiplier": multi-currency rows }
    static ConverterData FromData(const data::DataReader& reader);

    int InCountToConvert() const { return _inCountToConvert; }
    resources::ResId InputResource() const { return _inputResource; }
    resources::ResId OutputResource() const { return _outputResource; }
    const grades::LevelDataList<float>& ConvertDurations() const { return _convertDurations; }
    const grades::LevelDataList<numbers::BigValue>& Price() const { return _price; }
    const grades::MultiCurrencyLevelDataList<float>& ProfitMultiplier() const { return _profitMultiplier; }
    // The last level of the conversion-time table.
    int MaxLevel() const { return _convertDurations.LastLevel(); }

private:
    resources::ResId _inputResource{};
    resources::ResId _outputResource{};
    int _inCountToConvert = 0;
    grades::LevelDataList<float> _convertDurations;
    grades::LevelDataList<numbers::BigValue> _price;
    grades::MultiCurrencyLevelDataList<float> _profitMultiplier;
};

}  // namespace zorez::production
