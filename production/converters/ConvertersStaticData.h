#pragma once
// The converters of an island by their product, in the data's order, and the
// places that build them.
#include <memory>
#include <vector>

#include "core/data/DataReader.h"
#include "core/resources/ResId.h"
#include "engine/core/OrderedMap.h"
#include "production/converters/ConverterData.h"
#include "production/converters/ConvertersStaticValues.h"

namespace zorez::production {

class ConvertersStaticData {
public:
    // "converters": list of converters (each product once); "convertersStaticValues":
    // the places, each naming a product of the list.
    static std::shared_ptr<ConvertersStaticData> FromData(const data::DataReader& reader);

    void Add(const ConverterData& data) { _converters.Set(data.OutputResource(), data); }
    ConvertersStaticValues& StaticValues() { return _convertersStaticValues; }
    const ConvertersStaticValues& StaticValues() const { return _convertersStaticValues; }

    std::vector<resources::ResId> AllConverterIds() const { return _converters.Keys(); }
    // Logs "ConverterData with id {0} not found in ConvertersStaticData." and gives none for an unknown id.
    const ConverterData* GetConverterData(resources::ResId id) const;

private:
    engine::OrderedMap<resources::ResId, ConverterData> _converters;
    ConvertersStaticValues _convertersStaticValues;
};

}  // namespace zorez::production
