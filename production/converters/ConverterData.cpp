/*
 * Builds a converter's definition from data and checks its batch size before reading the rest. The
 * object has no setters, and controllers read its tables through const references.
 */
#include "production/converters/ConverterData.h"

namespace zorez::production {

ConverterData::ConverterData(resources::ResId inputResource, resources::ResId outputResource, int inCountToConvert,
                             grades::LevelDataList<float> convertDurations,
                             grades::LevelDataList<numbers::BigValue> price,
                             grades::MultiCurrencyLevelDataList<float> profitMultiplier)
    : _inputResource(inputResource),
      _outputResource(outputResource),
      _inCountToConvert(inCountToConvert),
      _convertDurations(std::move(convertDurations)),
      _price(std::move(price)),
      _profitMultiplier(std::move(profitMultiplier)) {}

ConverterData ConverterData::FromData(const data::DataReader& reader) {
    const int inCount = reader.Int("inCountToConvert");
    // The batch size divides the loaded inputs to give a product count, so zero or a negative
    // number has no usable meaning.
    if (inCount < 1) reader.Field("inCountToConvert").Fail("must be 1 or more");
    return ConverterData(reader.Enum<resources::ResId>("inputResource"),
                         reader.Enum<resources::ResId>("outputResource"), inCount,
                         grades::LevelDataList<float>::FromData(reader.Field("convertDurations")),
                         grades::LevelDataList<numbers::BigValue>::FromData(reader.Field("price")),
                         grades::MultiCurrencyLevelDataList<float>::FromData(reader.Field("profitMultiplier")));
}

}  // namespace zorez::production
