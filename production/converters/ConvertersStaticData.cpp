/*
 * Builds the converter table from the data, checks it against the places, and looks converters up
 * by product.
 */
#include "production/converters/ConvertersStaticData.h"

#include "engine/core/Log.h"

namespace zorez::production {

std::shared_ptr<ConvertersStaticData> ConvertersStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<ConvertersStaticData>();
    const data::DataReader converters = reader.Field("converters");
    for (std::size_t i = 0; i < converters.Size(); ++i) {
        const data::DataReader entry = converters.At(i);
        ConverterData converter = ConverterData::FromData(entry);
        // Checked before Add so that the later entry is blamed: for products A, B, A the third
        // entry's "outputResource" fails.
        if (data->_converters.Contains(converter.OutputResource()))
            entry.Field("outputResource").Fail("is the product of an earlier converter");
        data->Add(converter);
    }
    const data::DataReader values = reader.Field("convertersStaticValues");
    data->_convertersStaticValues = ConvertersStaticValues::FromData(values);
    // Runs after the whole list is read, since a place may name any product in it.
    for (const auto& [id, place] : data->_convertersStaticValues.PlaceToResId())
        if (!data->_converters.Contains(id))
            values.Field("placeToResId").Field(resources::ToString(id)).Fail("is not the product of a converter");
    return data;
}

// The pointer refers to the table's own entry, so it must not be used after this object is gone.
const ConverterData* ConvertersStaticData::GetConverterData(resources::ResId id) const {
    if (const ConverterData* found = _converters.Find(id)) return found;
    engine::Log::ErrorF("ConverterData with id {} not found in ConvertersStaticData.", resources::ToString(id));
    return nullptr;
}

}  // namespace zorez::production
